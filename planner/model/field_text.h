// Field texts of imported files and report cells made tidy: quotes, trailing punctuation, leading blanks.
#pragma once

// In place (the text only gets shorter); does nothing while the current report is the scenario-group
// comparison. A '"' first or last becomes a blank; trailing characters that are neither letters nor digits
// are cut (a '%' stops the cut in percent mode); leading blanks go unless the text is blanks only.
void trim_field_text(char* text);
