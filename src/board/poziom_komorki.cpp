// A level text's cells: the board it compiles to, read as the play camera shows it, and a text of
// version 1.1, which read the mirror image, written anew.
#include "board/poziom_tekst.h"

namespace {

// The character at line l, character c of the rows, or a space where the rows are short.
char Znak(const std::vector<std::string_view>& w, int l, int c)
{
    return l < static_cast<int>(w.size()) && c < static_cast<int>(w[l].size()) ? w[l][c] : ' ';
}

} // namespace

std::string SkompilujPoziom(std::string_view tekst)
{
    const std::vector<std::string_view> w = LiniePoziomu(tekst);
    std::string komorki;
    for (int x = 0; x < MAX; ++x)
        for (int z = 0; z < MAX; ++z) {
            const auto [l, c] = ZnakKomorki(x, z);
            komorki += static_cast<char>(KodZnaku(Znak(w, l, c)));
        }
    return komorki;
}

std::string TekstZWersji11(std::string_view tekst)
{
    const std::vector<std::string_view> w = LiniePoziomu(tekst);
    std::string nowy;
    for (int l = 0; l < MAX; ++l) {
        for (int c = 0; c < MAX; ++c) {
            const auto [x, z] = KomorkaZnaku(l, c);
            nowy += Znak(w, x, z);   // 1.1's text held the cell [x][z] at line x, character z
        }
        nowy += '\n';
    }
    return nowy;
}
