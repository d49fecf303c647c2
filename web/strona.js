// The page around the game: its address made into the game's options, a demo fetched from this
// page's own origin only, the player's files in the browser's storage and the name field, the
// game's lines on the console, words (never a blank page) when WebGL 2 is missing or a download
// fails, full screen, the ended game, the level editor's buttons and its files, and the service worker.
"use strict";
(function () {
  const parametry = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const scena = document.getElementById("scena");
  const wiadomosc = document.getElementById("wiadomosc");

  // The page's own words in the game's language (SLOWA_STRONY: web/slowa.py, from the catalogs),
  // chosen as the game chooses: ?lang=CODE, else the settings file's "language = CODE" once the
  // stored files are in, else the browser's preferred languages. The ids are the English words.
  let slownik = {};
  function slowo(id, ...argumenty) {
    let tekst = slownik[id] || id;
    for (const a of argumenty)
      tekst = tekst.replace("%s", a);
    return tekst;
  }
  // "de-AT" or "de_AT.UTF-8" gives de_AT, then de; "" for C and POSIX, null without a catalog.
  function kodJezyka(nazwa) {
    let kod = nazwa.replace(/-/g, "_").split(/[.@]/)[0];
    if (kod === "C" || kod === "POSIX")
      return "";
    for (; kod; kod = kod.includes("_") ? kod.slice(0, kod.lastIndexOf("_")) : "")
      if (kod in SLOWA_STRONY)
        return kod;
    return null;
  }
  function mowJezykiem(kod) {
    slownik = SLOWA_STRONY[kod] || {};
    document.documentElement.lang = kod || "en";
    // The manifest's link is made here, in the language, so that the browser never reads another first.
    let manifest = document.querySelector("link[rel=manifest]");
    if (!manifest) {
      manifest = document.createElement("link");
      manifest.rel = "manifest";
      document.head.appendChild(manifest);
    }
    manifest.href = kod ? "manifest." + kod + ".webmanifest" : "manifest.webmanifest";
    for (const e of document.querySelectorAll("[data-slowo]")) {
      if (!e.dataset.slowo)
        e.dataset.slowo = e.textContent.trim().replace(/\s+/g, " ");
      e.textContent = slowo(e.dataset.slowo);
      if (e.title) {
        e.dataset.tytul = e.dataset.tytul || e.title;
        e.title = slowo(e.dataset.tytul);
      }
    }
  }
  const podanyJezyk = parametry.get("lang");
  const jezykiPrzegladarki = navigator.languages || [navigator.language || ""];
  mowJezykiem(podanyJezyk !== null ? kodJezyka(podanyJezyk) || ""
                                   : jezykiPrzegladarki.map(kodJezyka).find((k) => k !== null) || "");

  function powiedz(tekst) {
    wiadomosc.textContent = tekst;
    wiadomosc.hidden = false;
  }

  function blad(tekst) {
    console.error(tekst);
    powiedz(tekst);
  }

  function przelaczPelnyEkran() {
    if (document.fullscreenElement)
      document.exitFullscreen();
    else if (scena.requestFullscreen)
      scena.requestFullscreen().catch((e) => blad(slowo("Full screen refused: %s", e.message)));
  }

  // The game has left (its menu's exit, or a replay's end): a page cannot close itself.
  let skonczona = false;
  function koniec(status) {
    skonczona = true;
    document.documentElement.dataset.koniec = String(status);
    document.getElementById("koniec").hidden = false;
  }

  // ?replay=URL plays the demo at that URL, of this origin only; &dump prints the dump's lines and
  // &hash the state hashes, one console line each, and needs no drawing at all. ?fps-limit=N is
  // the game's --fps-limit N.
  const argumenty = ["--window"];
  const preRun = [];
  const demo = parametry.get("replay");
  if (demo !== null) {
    const url = new URL(demo, location.href);
    if (url.origin !== location.origin) {
      blad(slowo("zorbit3d: %s: not of this page's origin; only this page's own demos are replayed", demo));
      return;
    }
    const sciezka = "/dema/" + (url.pathname.split("/").pop() || "demo");
    argumenty.push("--replay", sciezka);
    if (parametry.has("dump"))
      argumenty.push("--dump");
    if (parametry.has("hash"))
      argumenty.push("--state-hash");
    preRun.push(() => {
      Module.addRunDependency("demo");
      fetch(url)
        .then((odp) => {
          if (!odp.ok)
            throw new Error(odp.status + " " + odp.statusText);
          return odp.arrayBuffer();
        })
        .then((dane) => {
          Module.FS.mkdirTree("/dema");
          Module.FS.writeFile(sciezka, new Uint8Array(dane));
          Module.removeRunDependency("demo");
        })
        .catch((e) => blad(slowo("zorbit3d: %s: cannot be downloaded (%s)", demo, e.message)));
    });
  }
  // The game picks its language from LANGUAGE as on the desktop: here the browser's preferred
  // languages, in their order ("de-AT" as "de_AT"); a settings line or ?lang=CODE wins as there.
  const jezyki = jezykiPrzegladarki.map((j) => j.replace("-", "_"));
  preRun.push(() => { ENV.LANGUAGE = jezyki.join(":"); });
  if (parametry.get("lang"))
    argumenty.push("--lang", parametry.get("lang"));
  if (parametry.has("fps-limit"))
    argumenty.push("--fps-limit", parametry.get("fps-limit"));
  // The player's files (settings, best scores) under the home folder, as on the desktop, kept in
  // the browser's storage (IndexedDB) as emscripten's IDBFS keeps a folder: read in whole before the
  // game starts; then each file the game writes is stored by itself (zachowajPlik), never the whole
  // folder, so that what another tab of this page stored meanwhile is never put back as this tab last
  // saw it. Without storage (a private window, a full quota) they last until the page closes.
  const DOM = "/home/web_user";
  // ?edit is the game's --edit on the player's folder of levels, kept with the other files.
  const POZIOMY = DOM + "/.local/share/zorbit3d/poziomy";
  const edycja = parametry.has("edit") && demo === null;
  if (edycja)
    argumenty.push("--edit", POZIOMY);
  let magazyn = true;
  const zapisy = new Set();   // stores under way
  function bezMagazynu(e) {
    if (magazyn)
      console.warn("zorbit3d: the browser keeps no files for this page (" + (e.message || e) +
                   "): settings and best scores last until the page closes");
    magazyn = false;
  }
  // The folder of levels once the storage is read in, which would drop one made before.
  function folderPoziomow() {
    if (edycja)
      Module.FS.mkdirTree(POZIOMY);
  }
  preRun.push(() => {
    try {
      Module.FS.mkdirTree(DOM);
      Module.FS.mount(Module.IDBFS, {}, DOM);
    } catch (e) {
      bezMagazynu(e);
      folderPoziomow();
      return;
    }
    Module.addRunDependency("pliki");
    Module.FS.syncfs(true, (e) => {
      if (e)
        bezMagazynu(e);
      folderPoziomow();
      const ustawiony = podanyJezyk === null && jezykUstawien();
      if (ustawiony)
        mowJezykiem(kodJezyka(ustawiony) || "");
      Module.removeRunDependency("pliki");
    });
  });
  // The last "language = CODE" line of the stored settings, as the game reads it; null without one.
  function jezykUstawien() {
    let tekst = "";
    try {
      tekst = new TextDecoder().decode(Module.FS.readFile(DOM + "/.config/zorbit3d/ustawienia"));
    } catch (e) {
      return null;
    }
    const linie = [...tekst.matchAll(/^[ \t]*language[ \t]*=[ \t]*(\S+)[ \t]*$/gm)];
    return linie.length ? linie[linie.length - 1][1] : null;
  }
  // One transaction on the stored files: co(store) makes its requests; the result is the last
  // request's, once the transaction is complete.
  function transakcja(tryb, co) {
    return new Promise((gotowe, odrzuc) => {
      Module.IDBFS.getDB(DOM, (e, baza) => {
        if (e)
          return odrzuc(e);
        try {
          const t = baza.transaction([Module.IDBFS.DB_STORE_NAME], tryb);
          const zadanie = co(t.objectStore(Module.IDBFS.DB_STORE_NAME));
          t.oncomplete = () => gotowe(zadanie && zadanie.result);
          t.onabort = () => odrzuc(t.error || new Error("storage refused the change"));
        } catch (e) {
          odrzuc(e);
        }
      });
    });
  }
  // A file the game has just written, renamed or set aside: stored as the page now has it (with its
  // folders, which a later load makes first), or taken from storage when it is gone.
  function zachowajPlik(sciezka) {
    if (!magazyn || !sciezka.startsWith(DOM + "/"))
      return;
    const czesci = sciezka.slice(DOM.length + 1).split("/");
    const wpisy = czesci.map((_, i) => {
      const droga = DOM + "/" + czesci.slice(0, i + 1).join("/");
      let wpis = null;
      Module.IDBFS.loadLocalEntry(droga, (e, w) => { wpis = e ? null : w; });
      return [droga, wpis];
    });
    const zapis = transakcja("readwrite", (magazynPlikow) => {
      for (const [droga, wpis] of wpisy)
        if (wpis)
          magazynPlikow.put(wpis, droga);
        else if (droga === sciezka)
          magazynPlikow.delete(droga);
    }).catch(bezMagazynu).finally(() => zapisy.delete(zapis));
    zapisy.add(zapis);
  }
  // The file as storage has it now, into the page's folder: another tab may have written it.
  async function wczytajPlik(sciezka) {
    const wpis = await transakcja("readonly", (magazynPlikow) => magazynPlikow.get(sciezka));
    if (!wpis) {
      if (Module.FS.analyzePath(sciezka).exists)
        Module.FS.unlink(sciezka);
      return;
    }
    Module.FS.mkdirTree(sciezka.slice(0, sciezka.lastIndexOf("/")));
    await new Promise((gotowe, odrzuc) =>
      Module.IDBFS.storeLocalEntry(sciezka, wpis, (e) => (e ? odrzuc(e) : gotowe())));
  }
  // A best scores' entry (the game's NaWylacznosc): under the browser's lock on the file, which
  // every tab and the installed app of this origin share, the file is read in again, the game enters
  // its score, and the lock goes once the new table is stored. Two tabs' games thus both land.
  function naWylacznosc(sciezka, numer) {
    const praca = () => {
      if (!skonczona)
        Module._zorbit_na_wylacznosc(numer);
    };
    if (!magazyn || !navigator.locks) {
      setTimeout(praca);
      return;
    }
    navigator.locks.request("zorbit3d " + sciezka, async () => {
      await wczytajPlik(sciezka).catch(bezMagazynu);
      praca();
      await Promise.all(zapisy);
    });
  }

  // The name the best scores are entered under, a setting of the game's: shown once play starts,
  // and each change handed to the game, which keeps it at once.
  const poleImienia = document.getElementById("imie");
  function pokazImie(imie) {
    poleImienia.value = imie;
    poleImienia.disabled = false;
  }
  poleImienia.addEventListener("change", () => {
    if (!skonczona)
      Module.ccall("zorbit_imie", null, ["string"], [poleImienia.value]);
  });
  poleImienia.addEventListener("keydown", (e) => {
    if (e.key === "Enter")
      canvas.focus();   // the name is taken as the field is left, and the keys are the game's again
  });

  const bezObrazu = argumenty.includes("--dump") || argumenty.includes("--state-hash");
  if (!bezObrazu && !document.createElement("canvas").getContext("webgl2")) {
    powiedz(slowo("This browser gives no WebGL 2, which Zorbit3D draws with. " +
                  "A recent Firefox, Chrome, Edge or Safari has it; it may be switched off in the browser's settings."));
    return;
  }

  // The editor's download: the level's text as a file the browser saves.
  function pobierzPlik(nazwa, tekst) {
    const adres = URL.createObjectURL(new Blob([tekst], {type: "text/plain"}));
    const a = document.createElement("a");
    a.href = adres;
    a.download = nazwa;
    a.click();
    setTimeout(() => URL.revokeObjectURL(adres), 0);
  }

  window.Module = {
    canvas: canvas,
    arguments: argumenty,
    preRun: preRun,
    print: (linia) => console.log(linia),
    printErr: (linia) => console.error(linia),
    pokazBlad: blad,
    zachowajPlik: zachowajPlik,
    naWylacznosc: naWylacznosc,
    pokazImie: pokazImie,
    przelaczPelnyEkran: przelaczPelnyEkran,
    pobierzPlik: pobierzPlik,
    onAbort: (co) => blad(slowo("Zorbit3D stopped: %s. If a file failed to download, check the connection and reload the page.", co)),
    onExit: koniec,
  };

  // The packed data's loader throws from its download when a file cannot be had.
  window.addEventListener("error", (e) => blad(slowo("Zorbit3D could not start: %s. Check the connection and reload the page.", e.message)));
  document.getElementById("pelny-ekran").addEventListener("click", przelaczPelnyEkran);
  document.getElementById("od-nowa").addEventListener("click", () => location.reload());
  canvas.addEventListener("click", () => canvas.focus());
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());   // the right button is the editor's
  // On a touch screen, buttons for what a keyboard has and a finger has not; the editor's always.
  const przyciski = document.getElementById("przyciski");
  if (edycja) {
    document.getElementById("edytor").hidden = false;
    document.getElementById("klawisze-gry").hidden = true;
    document.getElementById("klawisze-edytora").hidden = false;
    const tryb = document.getElementById("tryb");
    tryb.dataset.slowo = "Play the game";
    tryb.textContent = slowo("Play the game");
    tryb.href = "./";
    document.getElementById("pobierz").addEventListener("click", () => {
      Module._zorbit_pobierz();
      canvas.focus();
    });
    // An uploaded level goes through the game's file reading, with its limit: more than any
    // level can be is not read in whole.
    const wgraj = document.getElementById("wgraj");
    wgraj.addEventListener("change", () => {
      const plik = wgraj.files[0];
      if (!plik)
        return;
      plik.slice(0, 1 << 20).arrayBuffer().then((dane) => {
        Module.FS.writeFile("/tmp/wgrany", new Uint8Array(dane));
        Module.ccall("zorbit_wgraj", null, ["string", "string"], ["/tmp/wgrany", plik.name]);
        wgraj.value = "";
        canvas.focus();
      });
    });
  } else {
    addEventListener("touchstart", () => { przyciski.hidden = false; }, {passive: true, once: true});
  }
  for (const przycisk of document.querySelectorAll("button[data-kod]"))
    przycisk.addEventListener("click", () => {
      Module._zorbit_klawisz_strony(Number(przycisk.dataset.specjalny), Number(przycisk.dataset.kod));
      canvas.focus();
    });
  canvas.focus();

  const program = document.createElement("script");
  program.src = "zorbit3d.js";
  program.onerror = () => blad(slowo("A file of the game could not be downloaded (%s). Check the connection and reload the page.",
                                     "zorbit3d.js"));
  document.body.appendChild(program);

  if ("serviceWorker" in navigator)
    // A new release is looked for on every load, not when the browser gets round to it; offline
    // there is none to find.
    navigator.serviceWorker.register("sw.js").then((r) => r.update().catch(() => {})).catch((e) => console.error("zorbit3d: offline play unavailable: " + e.message));
})();
