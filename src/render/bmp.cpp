// Reading a bitmap file into memory and turning it into an RgbImage, with the reader's
// four messages.
#include "render/obraz.h"

#include <new>
#include <string>

#include "platform/komunikat.h"
#include "platform/pliki_gracza.h"
#include "render/bmp_dekoder.h"

namespace {

// 8192 by 8192 still fits; a bigger claim is refused before anything is allocated.
constexpr uint64_t MAKS_BAJTOW_OBRAZU = uint64_t(256) << 20;
// What the biggest picture we accept can need: both headers, bit-field masks, a full colour
// table and its pixels at 32 bits. A larger file is no picture of ours and is not read.
constexpr size_t MAKS_BAJTOW_PLIKU = 14 + 40 + 12 + 256 * 4 + MAKS_BAJTOW_OBRAZU / 3 * 4;

const char* Tekst(bmp::Wynik wynik)
{
    switch (wynik) {
    case bmp::Wynik::NieznanyFormat: return "Unknown DIB file format.";
    case bmp::Wynik::BrakPamieci: return "Out of memory.";
    default: return "Image file conversion error.";
    }
}

std::unique_ptr<RgbImage> Dekoduj(const uint8_t* dane, size_t rozmiar, bmp::Wynik& wynik)
{
    const bmp::Bajty plik{dane, rozmiar};
    bmp::Opis opis;
    wynik = bmp::CzytajNaglowek(plik, opis);
    if (wynik != bmp::Wynik::Dobrze)
        return nullptr;
    const uint64_t bajty = uint64_t(opis.Szerokosc) * uint64_t(opis.Wysokosc) * 3;
    if (bajty > MAKS_BAJTOW_OBRAZU) {
        wynik = bmp::Wynik::BrakPamieci;
        return nullptr;
    }
    if (!bmp::DaneWystarcza(plik, opis)) {   // a header promising more than the file holds
        wynik = bmp::Wynik::BladKonwersji;
        return nullptr;
    }
    auto obraz = std::make_unique<RgbImage>();
    obraz->width = opis.Szerokosc;
    obraz->height = opis.Wysokosc;
    obraz->pixels.assign(size_t(bajty), 0);   // what a run-length stream skips stays black
    wynik = bmp::DekodujPiksele(plik, opis, obraz->pixels.data());
    if (wynik != bmp::Wynik::Dobrze)
        return nullptr;
    return obraz;
}

// The file whole, or why not: missing, unreadable, no regular file, or past what any picture
// we accept can need.
Odczyt CzytajObraz(const char* sciezka, std::string& dane)
{
    std::string blad;
    try {
        return CzytajPlikGracza(sciezka, MAKS_BAJTOW_PLIKU, dane, blad);
    } catch (const std::bad_alloc&) {
        return Odczyt::Blad;
    }
}

// The picture in dane; an empty file counts as one we could not read.
std::unique_ptr<RgbImage> Zdekoduj(Odczyt odczyt, const char* sciezka, const std::string& dane)
{
    if (odczyt != Odczyt::Jest || dane.empty()) {
        PokazBlad(("Failed to open DIB file " + std::string(sciezka) + ".\n").c_str());
        return nullptr;
    }
    return ReadDIBMemory(reinterpret_cast<const uint8_t*>(dane.data()), dane.size());
}

} // namespace

std::unique_ptr<RgbImage> ReadDIBMemory(const uint8_t* dane, size_t rozmiar)
{
    bmp::Wynik wynik = bmp::Wynik::BrakPamieci;
    try {
        if (auto obraz = Dekoduj(dane, rozmiar, wynik))
            return obraz;
    } catch (const std::bad_alloc&) {
        wynik = bmp::Wynik::BrakPamieci;
    }
    PokazBlad(Tekst(wynik));
    return nullptr;
}

std::unique_ptr<RgbImage> ReadDIBFile(const char* path)
{
    std::string dane;
    const Odczyt odczyt = CzytajObraz(path, dane);
    return Zdekoduj(odczyt, path, dane);
}

std::unique_ptr<RgbImage> LoadBMP(const char* filename)
{
    if (filename == nullptr)
        return nullptr;
    std::string dane;
    const Odczyt odczyt = CzytajObraz(filename, dane);
    if (odczyt == Odczyt::Brak)
        return nullptr;   // a missing picture is silent
    return Zdekoduj(odczyt, filename, dane);
}
