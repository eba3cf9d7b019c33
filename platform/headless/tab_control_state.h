// Test hooks of the headless tab control: the tab texts, selection and highlights.
#pragma once
#include <string>
#include <vector>

std::vector<std::string>& headless_tab_texts();
int& headless_tab_selection();
std::vector<int>& headless_tab_highlights();  // the highlighted indices, in the order they were set
void clear_headless_tabs();
