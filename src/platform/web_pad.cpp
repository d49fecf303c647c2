// Game controllers in the browser: none yet; the keyboard and the page's controls play.
#include "platform/pad.h"

void UstawOdbiorcePadow(void (*)(unsigned char, int, int), void (*)(int, int, int)) {}
void UruchomPady() {}
bool OtworzPady()
{
    return false;
}
void ObsluzPady() {}
void ZamknijPady() {}
