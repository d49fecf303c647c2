// Sound in the browser: the game's WAV files through Web Audio, decoded once and kept. A page may
// not sound before the player's first key or touch, so until then every sound is silent. A
// sound played to its end (SND_SYNC) cannot hold the page: it plays on, and the exit waits for
// it (web_okno.cpp, ZakonczProgram).
#include "platform/dzwiek.h"
#include "platform/dzwiek_web.h"

#include <emscripten.h>

namespace {

bool Wylaczony = false;

} // namespace

// Module.dzwiek: the context once the player has pressed or touched something, the decoded
// buffers by name, the sources playing, and when the last SND_SYNC sound ends. The context starts
// on the events a browser counts as the player's own (a touch counts once the finger is up).
EM_JS(void, UruchomDzwiekWeb, (), {
    if (Module.dzwiek)
        return;
    const d = Module.dzwiek = {kontekst: null, bufory: new Map(), grajace: new Set(), koniecSync: 0};
    const odblokuj = () => {
        if (!d.kontekst)
            d.kontekst = new AudioContext();
        if (d.kontekst.state !== "running")
            d.kontekst.resume();
    };
    for (const typ of ["keydown", "mousedown", "pointerup", "touchend"])
        addEventListener(typ, odblokuj, {capture: true});
});

// Decodes a file of the packed data once; the promise is kept, so that each is read once.
EM_JS(bool, GrajWeb, (const char* nazwa, int przerwij, int nieGdyGra, int doKonca), {
    const d = Module.dzwiek;
    if (!d || !d.kontekst || d.kontekst.state !== "running")
        return false;
    if (nieGdyGra && d.grajace.size > 0)
        return false;
    const plik = UTF8ToString(nazwa);
    if (!d.bufory.has(plik)) {
        let bajty;
        try {
            bajty = FS.readFile(plik);
        } catch (e) {
            return false;
        }
        d.bufory.set(plik, d.kontekst.decodeAudioData(bajty.slice().buffer).catch(() => null));
    }
    if (przerwij) {
        for (const z of d.grajace)
            z.stop();
        d.grajace.clear();
    }
    d.bufory.get(plik).then((bufor) => {
        if (!bufor)
            return;
        const zrodlo = d.kontekst.createBufferSource();
        zrodlo.buffer = bufor;
        zrodlo.connect(d.kontekst.destination);
        zrodlo.onended = () => d.grajace.delete(zrodlo);
        d.grajace.add(zrodlo);
        zrodlo.start();
        if (doKonca)
            d.koniecSync = performance.now() + 1000 * bufor.duration;
    });
    if (doKonca)
        d.koniecSync = performance.now() + 1000;   // until the decoded length is known
    return true;
});

EM_JS(int, PozostaloSyncMs, (), {
    const d = Module.dzwiek;
    return d && d.kontekst ? Math.max(0, Math.ceil(d.koniecSync - performance.now())) : 0;
});

EM_JS(void, ZamknijDzwiekWeb, (), {
    const d = Module.dzwiek;
    if (d && d.kontekst)
        d.kontekst.close();
    delete Module.dzwiek;
});

bool PlaySoundA(const char* nazwa, void*, unsigned flagi)
{
    if (Wylaczony || nazwa == nullptr)
        return false;
    const bool async = (flagi & SND_ASYNC) != 0;
    const bool nieGdyGra = async && (flagi & SND_NOSTOP) != 0;
    return GrajWeb(nazwa, !nieGdyGra, nieGdyGra, !async);
}

void UruchomDzwiek()
{
    if (!Wylaczony)
        UruchomDzwiekWeb();
}

void ZamknijDzwiek()
{
    ZamknijDzwiekWeb();
}

void BezDzwieku()
{
    Wylaczony = true;
}

unsigned CzasDoKoncaDzwieku()
{
    const int ms = PozostaloSyncMs();
    return static_cast<unsigned>(ms < static_cast<int>(NAJDLUZSZE_CZEKANIE_MS) ? ms : NAJDLUZSZE_CZEKANIE_MS);
}
