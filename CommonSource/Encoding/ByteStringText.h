// The byte-string form of text values: "/" followed by the decimal value of
// each byte ("/97/39/98" is "a'b"). The filter decodes every option value in
// this form; the plug-ins decode the same form when they read a value back,
// with this one implementation.
#pragma once

// Decodes a byte-string value in place. A text that does not start with "/"
// is left alone. Each field is a decimal byte value; 256 and above 256 give
// a 0 byte, which ends the text, as does an empty field. `limit` is the size
// of the buffer holding `text`.
void numstrtochar(char* text, int limit);
