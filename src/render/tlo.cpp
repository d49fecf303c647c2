// The still part of the board kept in a framebuffer object of the frame's own size and formats
// and copied with glBlitFramebuffer, which copies exactly: the frame is the one drawn anew.
#include "render/tlo.h"

#include "board/mapa.h"
#include "render/gl.h"
#include "render/scena.h"
#include "render/wypelnienie.h"
#include "state/stan.h"

#include <cstring>

namespace {

// Everything the still part's pixels depend on: the view, the frame, the walls, the switches.
struct Klucz {
    GLfloat widok[16] = {};
    GLfloat rzut[16] = {};
    GLint okno[4] = {};
    GLint cel = 0;                 // the framebuffer drawn into
    bool sciany[MAX][MAX] = {};
    OszczedzanieWypelnienia przelaczniki{};
    bool operator==(const Klucz& k) const
    {
        const OszczedzanieWypelnienia& a = przelaczniki;
        const OszczedzanieWypelnienia& b = k.przelaczniki;
        return std::memcmp(widok, k.widok, sizeof widok) == 0 && std::memcmp(rzut, k.rzut, sizeof rzut) == 0
            && std::memcmp(okno, k.okno, sizeof okno) == 0 && cel == k.cel
            && std::memcmp(sciany, k.sciany, sizeof sciany) == 0 && a.odrzucanieTylow == b.odrzucanieTylow
            && a.podlogaNaKoniec == b.podlogaNaKoniec && a.odPrzodu == b.odPrzodu && a.poRodzajach == b.poRodzajach
            && a.pamiecTla == b.pamiecTla;
    }
};

Klucz Biezacy()
{
    Klucz k;
    std::memcpy(k.widok, KameraSceny.m, sizeof k.widok);
    std::memcpy(k.rzut, RzutSceny.m, sizeof k.rzut);
    glGetIntegerv(GL_VIEWPORT, k.okno);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &k.cel);
    for (int r = 0; r < MAX; ++r)
        for (int c = 0; c < MAX; ++c)
            k.sciany[r][c] = Tablica[r][c] == KOD_SCIANA;
    k.przelaczniki = Wypelnienie;
    return k;
}

Klucz Poprzedni;          // the last frame's
bool PoprzedniJest = false;
bool Zachowane = false;   // the copy holds Poprzedni's still part
bool Odmowa = false;      // the renderer refused a copy once: never again
// Whether the renderer took the copy back into the frame is asked once for each copy: asking
// waits for all the renderer's work to finish, which in a browser costs most of a frame.
bool OddanieSprawdzone = false;
unsigned ZPamieci = 0;
GLuint Fbo = 0, Kolor = 0, Glebia = 0;

// The depth format of the framebuffer drawn into, which the copy must share to be blitted (any
// other makes the blit fail, and the board is then drawn whole).
GLenum FormatGlebi(GLint cel)
{
    const GLenum zalacznik = cel == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum szablon = cel == 0 ? GL_STENCIL : GL_DEPTH_ATTACHMENT;
    GLint bity = 0, bitySzablonu = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, zalacznik, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bity);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, szablon, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &bitySzablonu);
    if (bity == 24 && bitySzablonu == 8)
        return GL_DEPTH24_STENCIL8;
    return bity == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
}

void Przygotuj(const Klucz& k)
{
    if (Fbo == 0) {
        glGenFramebuffers(1, &Fbo);
        glGenRenderbuffers(1, &Kolor);
        glGenRenderbuffers(1, &Glebia);
    }
    const GLenum glebia = FormatGlebi(k.cel);
    glBindRenderbuffer(GL_RENDERBUFFER, Kolor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, k.okno[2], k.okno[3]);
    glBindRenderbuffer(GL_RENDERBUFFER, Glebia);
    glRenderbufferStorage(GL_RENDERBUFFER, glebia, k.okno[2], k.okno[3]);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, Fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Kolor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, glebia == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT
                                                                           : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, Glebia);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Odmowa = true;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(k.cel));
    OddanieSprawdzone = false;
}

void Zwolnij()
{
    if (Fbo == 0)
        return;
    glDeleteFramebuffers(1, &Fbo);
    glDeleteRenderbuffers(1, &Kolor);
    glDeleteRenderbuffers(1, &Glebia);
    Fbo = Kolor = Glebia = 0;
    Zachowane = PoprzedniJest = false;
}

// From one framebuffer to the other, the frame's rectangle, colour and depth; false when the
// renderer refuses, which is asked only when sprawdz.
bool Kopiuj(GLuint z, GLuint do_, const GLint* okno, bool sprawdz)
{
    while (sprawdz && glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, z);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, do_);
    const GLint x1 = okno[0] + okno[2], y1 = okno[1] + okno[3];
    glBlitFramebuffer(okno[0], okno[1], x1, y1, okno[0], okno[1], x1, y1,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    return !sprawdz || glGetError() == GL_NO_ERROR;
}

} // namespace

bool NieruchomeZPamieci(void (*rysuj)())
{
    // In play the camera follows the player and seldom holds: the copy would only cost memory.
    if (Stan == Gra || Stan == MenuGra) {
        Zwolnij();
        return false;
    }
    if (!Wypelnienie.pamiecTla || Odmowa)
        return false;
    const Klucz k = Biezacy();
    const GLuint cel = static_cast<GLuint>(k.cel);
    const bool trzyma = PoprzedniJest && k == Poprzedni;
    if (trzyma && Zachowane) {
        const bool dobrze = Kopiuj(Fbo, cel, k.okno, !OddanieSprawdzone);
        OddanieSprawdzone = true;
        glBindFramebuffer(GL_FRAMEBUFFER, cel);
        if (dobrze) {
            ++ZPamieci;
            return true;
        }
        Odmowa = true;   // the frame is as it was: the caller draws it whole
        return false;
    }
    rysuj();
    Zachowane = false;
    if (trzyma) {
        Przygotuj(k);
        Zachowane = !Odmowa && Kopiuj(cel, Fbo, k.okno, true);
        Odmowa = Odmowa || !Zachowane;
        glBindFramebuffer(GL_FRAMEBUFFER, cel);
    }
    Poprzedni = k;
    PoprzedniJest = true;
    return true;
}

unsigned IleZPamieci()
{
    return ZPamieci;
}
