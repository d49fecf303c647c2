// The command line: our long options, their checks and the usage text.
#include "shell/opcje.h"

#include "platform/pliki_gracza.h"
#include "shell/ustawienia.h"
#include "state/jezyk.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

namespace {

// An option with a value takes the next argument; "--record=FILE" works too.
bool Wartosc(const std::string& arg, const char* nazwa, int& i, int argc, char** argv, std::string& cel,
             std::string& blad, const char* czego = N_("a file name"))
{
    // The "=" form is matched as a prefix, so "--record=demo.txt" gives cel "demo.txt", while
    // "--record=" gives an empty cel and the error below.
    const std::string przedrostek = std::string(nazwa) + "=";
    if (arg.compare(0, przedrostek.size(), przedrostek) == 0) {
        cel = arg.substr(przedrostek.size());
    } else if (arg == nazwa) {
        // The bare form takes the next word whatever it is, so "--record --window" names a file
        // "--window". At the end of argv, cel stays empty, i is not moved and the error below is
        // set.
        cel = i + 1 < argc ? argv[++i] : "";
    } else {
        // False tells the caller this word is not this option, so ZNazwa can try the next name in
        // its chain.
        return false;
    }
    // czego is marked with N_ at its definition and translated here with _, so the default
    // argument stays in the catalog untranslated until it is used.
    if (cel.empty())
        blad = Wstaw(_("option %s needs %s"), {nazwa, _(czego)});
    // True even with an error, so the caller does not also report the word as an unknown option.
    return true;
}

// --fps-limit N (or =N): a whole number of frames a second, 0 for none.
bool Limit(const std::string& arg, int& i, int argc, char** argv, Opcje& o)
{
    // The text names the current highest limit, so the message and the check cannot disagree about
    // the range.
    const std::string czego = Wstaw(_("a number of frames a second from 0 (no limit) to %s"),
                                    {std::to_string(NAJWIEKSZY_LIMIT_KLATEK)});
    std::string wartosc;
    // False means the word is not --fps-limit at all, and CzytajOpcje then reports it as unknown.
    if (!Wartosc(arg, "--fps-limit", i, argc, argv, wartosc, o.Blad, czego.c_str()))
        return false;
    // An empty value already has Wartosc's error, so CzytajLimitKlatek is skipped and no second
    // message is written. LimitKlatek stays unset when the value is refused.
    uint32_t n = 0;
    if (!wartosc.empty() && !CzytajLimitKlatek(wartosc, n))
        o.Blad = Wstaw(_("option %s needs %s"), {"--fps-limit", czego});
    else if (!wartosc.empty())
        o.LimitKlatek = n;
    // True also after a refused value, because the word was this option and only its value was
    // wrong.
    return true;
}

// Checks that only make sense after the whole line is read, so the order in which the options were
// given does not matter. Only the first rule that fails sets the message.
void Sprawdz(Opcje& o)
{
    // An earlier error is kept: the user gets one line, the first thing found wrong.
    if (!o.Blad.empty())
        return;
    // The chain is ordered, so "--record a --replay b --dump" reports the record/replay clash, not
    // the --dump rule.
    if (!o.Nagraj.empty() && !o.Odtworz.empty())
        o.Blad = _("--record and --replay cannot go together");
    else if (o.Zrzut && o.Odtworz.empty())
        o.Blad = _("--dump goes with --replay");
    else if (o.Skrot && o.Odtworz.empty())
        o.Blad = _("--state-hash goes with --replay");
    else if ((o.SprawdzPoziomy || !o.KompilujDo.empty())
             && (!o.Nagraj.empty() || !o.Odtworz.empty() || !o.Poziomy.empty()))
        o.Blad = _("--check-level and --compile-level take level files, not a game");
    else if (!o.Edytuj.empty()
             && (!o.Nagraj.empty() || !o.Odtworz.empty() || !o.Poziomy.empty() || o.SprawdzPoziomy
                 || !o.KompilujDo.empty() || o.Wyniki))
        o.Blad = _("--edit goes alone");
    else if (o.Z11 && (!o.SprawdzPoziomy || !o.KompilujDo.empty()))
        o.Blad = _("--from-1.1 goes with --check-level");
}

// GLUT's own X options, with the number of words after each (freeglut's glutInit takes these).
constexpr std::pair<const char*, int> OPCJE_GLUT[] = {{"-display", 1}, {"-geometry", 1}, {"-iconic", 0},
    {"-direct", 0}, {"-indirect", 0}, {"-gldebug", 0}, {"-sync", 0}};

// A word that is no option of ours: GLUT's option with its value, or a stray word (the level
// files of --check-level), kept in argv; anything else starting with '-' is refused.
void ZostawDlaGlut(int& i, int argc, char** argv, int& zostaje, Opcje& o)
{
    // A copy, because argv[i] may be overwritten by the compaction below.
    const std::string arg = argv[i];
    const auto glut = std::find_if(std::begin(OPCJE_GLUT), std::end(OPCJE_GLUT),
                                   [&](const auto& p) { return arg == p.first; });
    // A word not starting with '-' is a stray word, such as the level files of --check-level, and
    // is kept. An unknown '-' word is reported only when no error has been found yet.
    if (glut == std::end(OPCJE_GLUT) && arg[0] == '-' && o.Blad.empty())
        o.Blad = Wstaw(_("unknown option %s"), {arg});
    // koniec is the index of this option's last word, clamped to argc - 1. For "zorbit3d -display
    // :0 --window" at i = 1, koniec = min(3, 2) = 2. A trailing "-display" with no value is kept
    // alone and never reads past argv.
    const int koniec = std::min(argc - 1, i + (glut != std::end(OPCJE_GLUT) ? glut->second : 0));
    // Moves the option and its values to the front. zostaje never exceeds i, so no word is
    // overwritten before it is read. i ends on the last word, and the caller's ++i moves past it.
    while (i < koniec)
        argv[zostaje++] = argv[i++];
    argv[zostaje++] = argv[i];
}

// The options that name a file or a folder.
bool ZNazwa(const std::string& arg, int& i, int argc, char** argv, Opcje& o)
{
    // || stops at the first name that matches, so each word is taken by at most one option.
    return Wartosc(arg, "--record", i, argc, argv, o.Nagraj, o.Blad)
        || Wartosc(arg, "--replay", i, argc, argv, o.Odtworz, o.Blad)
        || Wartosc(arg, "--levels", i, argc, argv, o.Poziomy, o.Blad, _("a folder"))
        || Wartosc(arg, "--edit", i, argc, argv, o.Edytuj, o.Blad, N_("a folder or a level file"))
        || Wartosc(arg, "--compile-level", i, argc, argv, o.KompilujDo, o.Blad, N_("a folder"))
        || Wartosc(arg, "--lang", i, argc, argv, o.Jezyk, o.Blad, N_("a language code"));
}

} // namespace

// One pass over argv. Kept words are packed to the front from index 1, so argv[0] stays.
Opcje CzytajOpcje(int& argc, char** argv)
{
    Opcje o;
    int zostaje = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Words not starting with "--" go through ZostawDlaGlut even after an error, so argv is
        // still packed for the checks that follow.
        if (arg.compare(0, 2, "--") != 0) {
            ZostawDlaGlut(i, argc, argv, zostaje, o);
            continue;
        }
        // After the first error, later "--" options are dropped unread. A value that follows such
        // an option is then seen as a word of its own.
        if (!o.Blad.empty())
            continue;
        // Each of --window and --fullscreen overwrites Tryb, so the later one on the line wins.
        if (arg == "--window")
            o.Tryb = TrybOkna::Okno;
        else if (arg == "--fullscreen")
            o.Tryb = TrybOkna::PelnyEkran;
        else if (arg == "--help")
            o.Pomoc = true;
        else if (arg == "--version")
            o.Wersja = true;
        else if (arg == "--scores")
            o.Wyniki = true;
        else if (arg == "--dump")
            o.Zrzut = true;
        else if (arg == "--state-hash")
            o.Skrot = true;
        else if (arg == "--check-level")
            o.SprawdzPoziomy = true;
        else if (arg == "--from-1.1")
            o.Z11 = true;
        else if (!ZNazwa(arg, i, argc, argv, o) && !Limit(arg, i, argc, argv, o))
            o.Blad = Wstaw(_("unknown option %s"), {arg});
    }
    // Keeps argv ending in a null pointer like main's argv. This needs the slot argv[argc], and
    // zostaje is at most argc.
    argv[zostaje] = nullptr;
    argc = zostaje;
    // Runs once every option is known, so combinations are checked however they were ordered.
    Sprawdz(o);
    return o;
}

// Empty paths stay empty, so "not given" still reads as not given afterwards.
void UstalSciezkiDema(Opcje& o)
{
    for (std::string* sciezka : {&o.Nagraj, &o.Odtworz})
        if (!sciezka->empty())
            *sciezka = SciezkaBezwzgledna(*sciezka);
}

// Each _() block is a whole catalog entry keyed by its English text: changing a word here leaves
// that paragraph untranslated until the catalogs are updated.
void DrukujUzycie(std::ostream& wy)
{
    // A paragraph a message, so that a translator sees a whole thought and wraps it anew.
    wy << _("Usage: zorbit3d [OPTION]... [GLUT OPTION]...\n"
            "Steer a ball through a 3D maze, eat every pellet and keep clear of the ghosts.\n")
       << "\n"
       << _("  --window         play in a 640x480 window, without the console question\n"
            "  --fullscreen     play full screen, without the console question\n"
            "  --record FILE    write a demo of this game to FILE\n"
            "  --replay FILE    play the demo in FILE back\n"
            "  --dump           with --replay: no window; print the game's state once a game second\n"
            "  --state-hash     with --replay: no window; print a hash of the game's whole state after\n"
            "                   every game step (with --dump, both kinds of line)\n"
            "  --fps-limit N    draw at most N frames a second (0: no limit); by default one frame\n"
            "                   per display refresh, or the limit in the settings file\n"
            "  --scores         list the best scores of the levels the game would play and exit\n"
            "  --levels DIR     play the levels in DIR: map files 1.map, 2.map, ... or level texts\n"
            "                   1.txt, 2.txt, ... (never both kinds); the game ends after the last\n"
            "                   number present. Level texts are checked first: a fault stops the\n"
            "                   start with FILE:LINE:COLUMN: reason and status 2\n"
            "  --check-level FILE...\n"
            "                   check level texts: each fault as FILE:LINE:COLUMN: reason, status 1\n"
            "                   when there is one, 0 when all are clean\n"
            "  --compile-level DIR FILE...\n"
            "                   check them and write DIR/NAME.map for each clean one\n"
            "  --lang CODE      speak the language CODE (pl, en, de, fr, es) in this run\n"
            "  --help           show this help and exit\n"
            "  --version        show the version and exit\n")
       << _("  --edit PATH      draw levels in the window: PATH is a folder of level texts (Page Up\n"
            "                   and Page Down go through 1.txt, 2.txt, ...) or one level text,\n"
            "                   new when missing. Mouse and keys 1-6 paint, Ctrl+Z and Ctrl+Y undo\n"
            "                   and redo, Ctrl+S saves, F5 plays the level, Esc leaves\n")
       << _("  --check-level --from-1.1 FILE\n"
            "                   write on standard output the level text that plays the board FILE\n"
            "                   played in version 1.1, whose level texts read mirrored\n")
       << "\n"
       << _("Without --window or --fullscreen the game asks on the console; given both, the later one\n"
            "wins. GLUT's own X options are passed on: -display DISPLAY, -geometry WxH+X+Y (a window\n"
            "larger than the screen is made to fit it), -iconic, -direct, -indirect, -gldebug, -sync.\n"
            "F11 switches between full screen and the window while playing.\n")
       << "\n"
       << _("The language is the one LANGUAGE, LC_ALL, LC_MESSAGES or LANG names (the first set, in\n"
            "that order), unless the settings file has a line \"language = CODE\" or --lang is given.\n")
       << "\n"
       << _("A level text is 25 lines of 25 characters, one a cell: '#' wall, '.' pellet, 'B' bonus,\n"
            "'G' ghost start (at most 30), 'P' player start (exactly one), space floor. The border\n"
            "is all walls, there is a pellet, and every pellet and bonus can be reached from 'P'.\n")
       << _("It reads as the board appears when play starts: the first line is the far side of the\n"
            "screen, the first character the left.\n")
       << "\n"
       << _("Sound on or off, the camera height, the frame-rate display and the frame limit are kept\n"
            "in $XDG_CONFIG_HOME/zorbit3d/ustawienia (by default ~/.config/zorbit3d/ustawienia), a\n"
            "text file that can be edited.\n")
       << "\n"
       << _("The ten best games on each set of levels (score, level reached, date, login name) are\n"
            "kept in $XDG_DATA_HOME/zorbit3d/ (by default ~/.local/share/zorbit3d/), a file for each\n"
            "set; the end screen shows the best five.\n");
}

// Not passed through _(), so the line is the same in every language.
void DrukujWersje(std::ostream& wy)
{
    wy << "Zorbit3D " << ZORBIT_WERSJA << "\n";
}
