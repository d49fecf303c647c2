// Controllers where SDL cannot be loaded (its test runs with a libSDL2 that has none of SDL's
// functions first on the library path): nothing opens, nothing is printed, no key is pressed.
#include "platform/pad.h"

#include <gtest/gtest.h>

namespace {

int Nacisniete = 0;

void Klawisz(unsigned char, int, int) { ++Nacisniete; }
void Specjalny(int, int, int) { ++Nacisniete; }

TEST(PadyBezSdl, NicSieNieZmienia)
{
    UstawOdbiorcePadow(Klawisz, Specjalny);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    UruchomPady();   // no GLUT here: arming its timer would end the program
    ObsluzPady();
    EXPECT_FALSE(OtworzPady());
    ZamknijPady();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Nacisniete, 0);
}

} // namespace
