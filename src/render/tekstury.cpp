// The eleven textures made at start-up from data/gfx: the picture as it is, its mipmaps made by
// the driver, the nearest mipmap filtered linearly, repeated past its edges.
#include "render/tekstury.h"

#include "render/gl.h"
#include "render/obraz.h"
#include "state/jezyk.h"

uint32_t texture[ILE_TEKSTUR];
WymiaryObrazu WymiaryTekstur[ILE_TEKSTUR];
uint32_t IndeksTekstury = 0;

namespace {

void ZbudujTeksture(GLuint& nazwa, const RgbImage& obraz)
{
    glGenTextures(1, &nazwa);
    glBindTexture(GL_TEXTURE_2D, nazwa);
    // Our rows are packed 3*width bytes with no padding; GL's default assumes 4-byte rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, obraz.width, obraz.height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 obraz.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

} // namespace

int LoadGLTextures(const char* nazwa)
{
    int wynik = 0;
    // A call past the last slot still reads nothing into the table: there is no slot for it.
    if (IndeksTekstury < ILE_TEKSTUR) {
        if (std::unique_ptr<RgbImage> obraz = LoadBMP(nazwa)) {
            ZbudujTeksture(texture[IndeksTekstury], *obraz);
            WymiaryTekstur[IndeksTekstury] = {obraz->width, obraz->height};
            wynik = 1;
        }
    }
    ++IndeksTekstury;
    return wynik;
}

std::string PlikTekstury(uint32_t slot, const std::string& jezyk)
{
    const std::string plik = PLIKI_TEKSTUR[slot];
    const bool zeSlowem = slot == TEKSTURA_NOWEJ_GRY || slot == TEKSTURA_WYJSCIA || slot == TEKSTURA_KONCA;
    if (jezyk.empty() || !zeSlowem)
        return plik;
    const std::size_t nazwa = plik.rfind('/') + 1;
    return plik.substr(0, nazwa) + jezyk + "/" + plik.substr(nazwa);
}

void WczytajTekstury()
{
    for (uint32_t slot = 0; slot < ILE_TEKSTUR; ++slot)
        LoadGLTextures(PlikTekstury(slot, Jezyk()).c_str());
}
