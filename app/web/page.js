// Starts First Numbers in the page: checks what the browser has, takes the options of the address,
// shows the download's progress, keeps the stored choices in the browser's storage, wakes the sound
// at the first touch and again when the page comes back, keeps the page for offline play, and lets
// the game wait while a phone or tablet is held upright.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const status = document.getElementById("status");
  const problem = document.getElementById("problem");
  const canvas = document.getElementById("canvas");
  const turn = document.getElementById("turn");
  // The game's log, for whoever looks at the page (its tests among them).
  const log = (window.fnLog = []);
  const prefsFolder = "/home/web_user/.config/first-numbers";

  function showProblem(english, turkish) {
    loading.hidden = true;
    problem.hidden = false;
    problem.replaceChildren(...[english, turkish].map((text) => {
      const p = document.createElement("p");
      p.textContent = text;
      return p;
    }));
  }

  function hasWebGL() {
    try {
      const c = document.createElement("canvas");
      return !!(c.getContext("webgl") || c.getContext("experimental-webgl"));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== "object") {
    showProblem("This browser cannot run First Numbers: it has no WebAssembly. Try a newer browser.",
                "Bu tarayıcı İlk Sayılar'ı çalıştıramıyor: WebAssembly yok. Daha yeni bir tarayıcı deneyin.");
    return;
  }
  if (!hasWebGL()) {
    showProblem("This browser cannot draw First Numbers: WebGL is missing or turned off.",
                "Bu tarayıcı İlk Sayılar'ı çizemiyor: WebGL yok ya da kapalı.");
    return;
  }

  // Options from the address, each checked against what it may be: ?scene=1&lang=en&seed=7&autoplay=lose
  const query = new URLSearchParams(location.search);
  const args = [];
  const option = (name, pattern) => {
    const v = query.get(name);
    return v !== null && pattern.test(v) ? v : null;
  };
  const scene = option("scene", /^(menu|[1-9][0-9]?)$/);
  const lang = option("lang", /^(tr|en)$/);
  const seed = option("seed", /^[0-9]{1,20}$/);
  const autoplay = option("autoplay", /^(|1|win|lose)$/);
  const speed = option("speed", /^[1-9][0-9]?$/);
  if (scene) args.push("--scene", scene);
  if (lang) args.push("--lang", lang);
  if (seed && BigInt(seed) < 2n ** 64n) args.push("--seed", seed); // a seed the game logged
  if (autoplay !== null) args.push(autoplay === "lose" ? "--autoplay=lose" : "--autoplay");

  // One copy into the browser's storage at a time; a write during one is copied after it.
  let syncing = false;
  let again = false;
  function keepPrefs() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn("web: the stored choices could not be kept:", err);
      if (again) {
        again = false;
        keepPrefs();
      }
    });
  }

  function print(line) {
    log.push(line);
    console.log(line);
    if (line.startsWith("window: first frame")) {
      loading.hidden = true;
      console.log("web: first frame " + Math.round(performance.now()) + " ms after the page opened");
      started = true;
      showTurn();
      keepOffline();
    }
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: print,
    printErr: print,
    keepPrefs: keepPrefs,
    onGameEnd: (code) => {
      window.fnExitCode = code;
      console.log("web: the game ended with exit code " + code);
    },
    setStatus: (text) => {
      const m = /\(([0-9.]+)\/([0-9.]+)\)/.exec(text);
      if (m) progress.style.width = Math.min(100, (100 * Number(m[1])) / Number(m[2])) + "%";
      if (!text) progress.style.width = "100%";
    },
    preRun: [() => {
      if (speed && autoplay !== null) ENV.FN_FRAMES_PER_REPAINT = speed;
      FS.mkdirTree(prefsFolder);
      FS.mount(IDBFS, {}, prefsFolder);
      addRunDependency("prefs");
      FS.syncfs(true, (err) => {
        if (err) console.warn("web: the stored choices could not be read:", err);
        removeRunDependency("prefs");
      });
    }],
    onAbort: () => showProblem("First Numbers stopped because of an error. Reload the page to play again.",
                               "İlk Sayılar bir hata yüzünden durdu. Yeniden oynamak için sayfayı yenileyin."),
  };

  // Browsers let sound start only after a gesture, and a touch's start does not count as one. A
  // hidden page (another app in front) is silent; shown again, its sound goes on. A phone may have
  // stopped it meanwhile ("interrupted"): the next touch wakes it as the first one did.
  const sound = () => window.Module.SDL2 && window.Module.SDL2.audioContext;
  let woken = false;
  const wakeSound = () => {
    const ctx = sound();
    if (!ctx || document.hidden || ctx.state === "running" || ctx.state === "closed") return;
    if (!woken) ctx.onstatechange = () => console.log("web: sound " + ctx.state);
    woken = true;
    ctx.resume();
  };
  for (const type of ["touchend", "pointerup", "click", "keydown"])
    window.addEventListener(type, wakeSound, true);
  document.addEventListener("visibilitychange", () => {
    const ctx = sound();
    if (!woken || !ctx) return;
    if (document.hidden) ctx.suspend();
    else wakeSound();
  });
  window.addEventListener("pageshow", wakeSound);
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
    document.addEventListener(type, (e) => e.preventDefault());
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });

  // The scenes are landscape. Held upright, a phone or tablet shows a picture of turning it over the
  // dimmed game, whose clock waits until it is turned. A window that turning cannot help (a desktop
  // window made tall, a tablet's split screen) shows the picture too, and a tap puts it away.
  let started = false;
  let putAway = false;
  const upright = window.matchMedia("(orientation: portrait)");
  const fingers = window.matchMedia("(pointer: coarse)");
  const screenUpright = () => screen.orientation ? screen.orientation.type.startsWith("portrait")
                                                 : screen.height > screen.width;
  const canTurn = () => fingers.matches && screenUpright();
  // A resized canvas is blank until the game draws it again: the loop runs for that, then waits.
  let paused = false;
  let waiting = false;
  let holds = 0;
  function showTurn() {
    if (!upright.matches) putAway = false;
    const show = started && upright.matches && (canTurn() || !putAway);
    turn.hidden = !show;
    const hold = ++holds;
    if (paused) window.Module.resumeMainLoop();
    paused = false;
    if (!show) {
      if (waiting) console.log("web: the game goes on");
      waiting = false;
      return;
    }
    requestAnimationFrame(() => requestAnimationFrame(() => {
      if (hold !== holds) return;
      window.Module.pauseMainLoop();
      paused = true;
      if (!waiting) console.log("web: the game waits to be turned");
      waiting = true;
    }));
  }
  upright.addEventListener("change", showTurn);
  window.addEventListener("resize", showTurn);
  if (screen.orientation) screen.orientation.addEventListener("change", showTurn);
  turn.addEventListener("click", () => {
    if (canTurn()) return;
    putAway = true;
    showTurn();
  });

  // Once the game runs, its files are kept for offline play by the service worker. A newer build
  // that it finds waits until then too, and takes over whole: this page has every file it needs.
  function keepOffline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("sw.js").then((registration) => {
      const takeOver = () => registration.waiting && registration.waiting.postMessage("take over");
      // The browser looks for a newer worker at every visit, maybe before this page had started.
      const watch = (worker) => {
        let activated = false;
        worker.addEventListener("statechange", () => {
          if (worker.state === "installed") takeOver();
          activated = activated || worker.state === "activated";
          // Its install failed: a file did not come, or was not this build's.
          if (worker.state === "redundant" && !activated)
            console.log("web: the host's build could not be kept whole; " +
                        (registration.active ? "the kept one stays" : "none is kept"));
        });
      };
      takeOver();
      if (registration.installing) watch(registration.installing);
      registration.addEventListener("updatefound", () => watch(registration.installing));
      return navigator.serviceWorker.ready;
    }).then((registration) => registration.active.state === "activated" && sayKept())
      .catch((err) => console.warn("web: the page cannot be kept for offline play:", err));
    // A worker that has just taken over says so once the build before it is gone.
    navigator.serviceWorker.addEventListener("message", (e) => e.data === "kept" && sayKept());
  }
  const sayKept = () => caches.keys().then((kept) => {
    console.log("web: kept for offline play: " + kept.filter((k) => k.startsWith("first-numbers-")).join(" "));
  });

  const script = document.createElement("script");
  script.src = "first-numbers.js";
  script.onerror = () => showProblem("First Numbers could not be loaded. Check the connection and reload.",
                                     "İlk Sayılar yüklenemedi. Bağlantıyı denetleyip sayfayı yenileyin.");
  document.body.appendChild(script);
})();
