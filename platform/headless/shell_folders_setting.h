// Test hooks of the headless shell folders: the documents and local application-data folders a test chose.
#pragma once
#include <string>

// platform_documents_folder gives this path from now on (an empty path makes it fail).
void set_documents_folder(const std::string& path);
// platform_local_app_data_folder gives this path from now on (an empty path makes it fail).
void set_local_app_data_folder(const std::string& path);
