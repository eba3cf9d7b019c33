// The tidying of one field text: quotes at the ends, trailing punctuation, leading blanks.
#pragma once

// In place (the text only gets shorter). A '"' first or last becomes a blank; trailing characters that are
// neither letters nor digits are cut, a '%' stopping the cut when keep_percent is non-zero; leading blanks go
// unless the text is blanks only.
void trim_field_text_keeping(char* text, int keep_percent);
