// Error messages in the browser: a line on the console and in the page's own message area.
#include "platform/komunikat.h"

#include <emscripten.h>

void PokazBlad(const char* tekst)
{
    EM_ASM({ Module.pokazBlad("Error: " + UTF8ToString($0)); }, tekst);
}
