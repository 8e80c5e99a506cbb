// Measures what opening the formula list costs a reader in Chromium, Firefox or WebKitGTK: the first
// paint after the navigation starts, beside a trivial page's in the same browser, and the memory the browser holds once the list has loaded and
// once the reader has scrolled through it to the end (every picture laid out and painted), each less
// what the same browser holds for an empty page: in the page's own process and in all of the
// browser's processes together.
//   node messen.mjs chromium|firefox|webkit LIST [RUNS]
// Prints "BROWSER: first paint NNN ms, a trivial page's NN ms: R times (goal <= 3: met|NOT met),
// memory loaded NNN MB (all processes NNN MB), scrolled to the end NNN MB (all processes NNN MB)",
// the median of the runs; the times are the medians' ratio.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [browser, liste, laeufe = '3'] = process.argv.slice(2);
if (!['chromium', 'firefox', 'webkit'].includes(browser) || !liste) {
  console.error('usage: node messen.mjs chromium|firefox|webkit LIST [RUNS]');
  process.exit(2);
}
const pause = (ms) => new Promise((fertig) => setTimeout(fertig, ms));

// Proportional set size of a process in MB (shared pages split among their users).
function pss_mb(pid) {
  try {
    const zeile = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+)/m);
    return zeile ? Number(zeile[1]) / 1024 : 0;
  } catch {
    return 0;
  }
}

function nachkommen(wurzel) {
  const kinder = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const eltern = Number(fs.readFileSync(`/proc/${name}/stat`, 'utf8').replace(/^.*\) /, '').split(' ')[1]);
      if (!kinder.has(eltern)) kinder.set(eltern, []);
      kinder.get(eltern).push(Number(name));
    } catch {}
  }
  const alle = [];
  const offen = [wurzel];
  while (offen.length) for (const k of kinder.get(offen.pop()) ?? []) alle.push(k), offen.push(k);
  return alle;
}

function befehlszeile(pid) {
  try {
    // Chromium rewrites its command line into one string: compared as text.
    return fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ');
  } catch {
    return '';
  }
}

// The memory of one browser: its content process that holds the most (the one showing the page),
// and the main process with all of its descendants.
function speicher_des_browsers(wurzel, ist_inhalt) {
  if (!wurzel) return {seite: 0, alle: 0};
  let seite = 0;
  let alle = pss_mb(wurzel);
  for (const pid of nachkommen(wurzel)) {
    const mb = pss_mb(pid);
    alle += mb;
    if (ist_inhalt(befehlszeile(pid))) seite = Math.max(seite, mb);
  }
  return {seite, alle};
}

// Waits until the memory of the page's process stops growing (layout and painting run after load).
async function ruhiger_speicher(messe) {
  let vorher = messe();
  for (let i = 0; i < 20; ++i) {
    await pause(500);
    const jetzt = messe();
    if (Math.abs(jetzt.seite - vorher.seite) < 2 && Math.abs(jetzt.alle - vorher.alle) < 3) return jetzt;
    vorher = jetzt;
  }
  return vorher;
}

// Run in the page: scrolls a screen at a time to the end, each screen painted before the next.
const bis_zum_ende = `new Promise((fertig) => {
  const schritt = () => {
    const ende = document.scrollingElement.scrollHeight - innerHeight;
    if (scrollY >= ende - 1) { fertig(Math.round(scrollY)); return; }
    scrollBy(0, innerHeight * 0.9);
    requestAnimationFrame(() => requestAnimationFrame(schritt));
  };
  schritt();
})`;
const erste_farbe = `new Promise((fertig) => { let n = 0; const lies = () => {
  const e = performance.getEntriesByName('first-contentful-paint')[0];
  if (e || ++n > 100) fertig(e ? e.startTime : -1); else setTimeout(lies, 50); }; lies(); })`;

const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'komplettliste-messen-'));
// The browsers' temporary files (Chromium's org.chromium.Chromium.*) go with the folder.
const umgebung = {...process.env, TMPDIR: ordner};
fs.copyFileSync(liste, path.join(ordner, 'liste.html'));
fs.writeFileSync(path.join(ordner, 'leer.html'), '<!DOCTYPE html><html lang="de"><title>leer</title><p>leer</p></html>');

// Chromium through its DevTools protocol on a pipe: navigate, wait for load, read the paint entry.
async function chromium_lauf() {
  const programm = ['chromium', 'chromium-browser'].find((p) =>
    (process.env.PATH ?? '').split(':').some((d) => fs.existsSync(path.join(d, p))));
  const schalter = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--remote-debugging-pipe', '--window-size=1280,1000',
    `--user-data-dir=${path.join(ordner, 'profil-c')}`];
  if (process.getuid() === 0) schalter.push('--no-sandbox');
  // The wrapper script execs the browser: the process started is the browser's main process.
  const kind = spawn(programm, [...schalter, 'about:blank'],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'], env: umgebung});
  const haupt = () => kind.pid;
  const schreiben = kind.stdio[3];
  let puffer = '';
  let naechste = 1;
  const warten = new Map();
  const ereignisse = [];
  kind.stdio[4].on('data', (stueck) => {
    puffer += stueck.toString('utf8');
    let ende;
    while ((ende = puffer.indexOf('\0')) >= 0) {
      const nachricht = JSON.parse(puffer.slice(0, ende));
      puffer = puffer.slice(ende + 1);
      if (nachricht.id && warten.has(nachricht.id)) warten.get(nachricht.id)(nachricht), warten.delete(nachricht.id);
      else ereignisse.push(nachricht);
    }
  });
  const sende = (method, params = {}, sessionId) => new Promise((fertig) => {
    const id = naechste++;
    warten.set(id, fertig);
    schreiben.write(JSON.stringify({id, method, params, ...(sessionId ? {sessionId} : {})}) + '\0');
  });
  const warte_auf = async (method) => {
    for (let i = 0; i < 1200; ++i) {
      const stelle = ereignisse.findIndex((e) => e.method === method);
      if (stelle >= 0) return ereignisse.splice(stelle, 1)[0];
      await pause(50);
    }
    throw new Error(`no ${method}`);
  };
  try {
    const {result: {targetInfos}} = await sende('Target.getTargets');
    const seite = targetInfos.find((t) => t.type === 'page');
    const {result: {sessionId}} = await sende('Target.attachToTarget', {targetId: seite.targetId, flatten: true});
    await sende('Page.enable', {}, sessionId);
    const ist_renderer = (zeile) => zeile.includes('--type=renderer');
    const werte = async (ausdruck) =>
      (await sende('Runtime.evaluate', {expression: ausdruck, awaitPromise: true, returnByValue: true}, sessionId))
        .result.result.value;
    const oeffne = async (datei) => {
      ereignisse.length = 0;
      await sende('Page.navigate', {url: `file://${path.join(ordner, datei)}`}, sessionId);
      await warte_auf('Page.loadEventFired');
      return {farbe: await werte(erste_farbe), ...await ruhiger_speicher(() => speicher_des_browsers(haupt(), ist_renderer))};
    };
    const leer = await oeffne('leer.html');
    const geladen = await oeffne('liste.html');
    await werte(bis_zum_ende);
    const gescrollt = await ruhiger_speicher(() => speicher_des_browsers(haupt(), ist_renderer));
    return ergebnis(leer, geladen, gescrollt);
  } finally {
    kind.kill();
    await pause(500);
  }
}

// Firefox has no pipe protocol of its own: a page loads the list in a frame, writes the frame's paint
// entry to standard output (window.dump, switched on in a fresh profile), and with "?ende" scrolls
// the frame to the end first. Each state is a Firefox of its own, measured once it is quiet.
async function firefox_lauf() {
  const profil = path.join(ordner, `profil-f-${Date.now()}`);
  fs.mkdirSync(profil);
  fs.writeFileSync(path.join(profil, 'user.js'), [
    'browser.dom.window.dump.enabled', 'security.fileuri.strict_origin_policy:false',
    'browser.shell.checkDefaultBrowser:false', 'datareporting.policy.dataSubmissionEnabled:false',
    'toolkit.telemetry.reportingpolicy.firstRun:false', 'app.update.enabled:false',
    'browser.aboutwelcome.enabled:false', 'network.captive-portal-service.enabled:false']
    .map((p) => { const [n, w = 'true'] = p.split(':'); return `user_pref("${n}", ${w});`; }).join('\n'));
  const seite = (ziel) => `<!DOCTYPE html><meta charset="utf-8"><title>m</title><iframe id="f" width="1280" height="1000"></iframe>
<script>const f = document.getElementById('f');
f.addEventListener('load', async () => {
  const im_rahmen = (ausdruck) => f.contentWindow.eval(ausdruck);
  dump('ERSTE-FARBE ' + await im_rahmen(${JSON.stringify(erste_farbe)}) + '\\n');
  if (location.search === '?ende') dump('AM-ENDE ' + await im_rahmen(${JSON.stringify(bis_zum_ende)}) + '\\n');
});
f.src = '${ziel}';</script>`;
  fs.writeFileSync(path.join(ordner, 'mit-leer.html'), seite('leer.html'));
  fs.writeFileSync(path.join(ordner, 'mit-liste.html'), seite('liste.html'));
  const ist_inhalt = (zeile) => zeile.includes('-contentproc') && zeile.trimEnd().endsWith(' tab');
  const lauf = async (url, wort) => {
    // The process started is Firefox's main process.
    const kind = spawn('firefox-esr', ['--headless', '--no-remote', '--profile', profil, url],
                       {stdio: ['ignore', 'pipe', 'ignore'], env: {...umgebung, MOZ_HEADLESS_WIDTH: '1280', MOZ_HEADLESS_HEIGHT: '1000'}});
    const haupt = () => kind.pid;
    let ausgabe = '';
    kind.stdout.on('data', (s) => { ausgabe += s; });
    try {
      for (let i = 0; i < 2400 && !ausgabe.includes(wort); ++i) await pause(50);
      const farbe = Number((ausgabe.match(/ERSTE-FARBE (\S+)/) ?? [])[1] ?? -1);
      return {farbe, ...await ruhiger_speicher(() => speicher_des_browsers(haupt(), ist_inhalt))};
    } finally {
      kind.kill();
      await pause(1000);
    }
  };
  const url = (datei) => `file://${path.join(ordner, datei)}`;
  const leer = await lauf(url('mit-leer.html'), 'ERSTE-FARBE');
  const geladen = await lauf(url('mit-liste.html'), 'ERSTE-FARBE');
  const gescrollt = await lauf(`${url('mit-liste.html')}?ende`, 'AM-ENDE');
  return ergebnis(leer, geladen, gescrollt);
}

// WebKitGTK through webkit_seite.py, a window on a virtual display driven line by line.
async function webkit_lauf() {
  const hier = path.dirname(new URL(import.meta.url).pathname);
  const treiber = path.join(hier, 'webkit_seite.py');
  const kind = spawn(path.join(hier, '..', 'auf_x_server.sh'), ['1280x1024x24', '/usr/bin/python3', treiber, '1280', '1000'],
                     {stdio: ['pipe', 'pipe', 'ignore'], env: umgebung});
  let puffer = '';
  const zeilen = [];
  kind.stdout.on('data', (s) => {
    puffer += s;
    for (let ende; (ende = puffer.indexOf('\n')) >= 0; puffer = puffer.slice(ende + 1)) zeilen.push(puffer.slice(0, ende));
  });
  const befehl = async (text) => {
    kind.stdin.write(text + '\n');
    for (let i = 0; i < 2400; ++i, await pause(50)) if (zeilen.length) return zeilen.shift();
    throw new Error(`webkit: no answer to ${text.slice(0, 40)}`);
  };
  const ist_inhalt = (zeile) => zeile.includes('WebKitWebProcess');
  try {
    // The browser is the driver's Python, which names its process id, with its WebKit processes;
    // the script that runs it on an X server, and that server, are not.
    const treiber_pid = Number((await befehl('pid')).replace(/^PID /, ''));
    const haupt = () => treiber_pid;
    const oeffne = async (datei) => {
      await befehl(`oeffne file://${path.join(ordner, datei)}`);
      const farbe = Number((await befehl(`js return ${erste_farbe.replaceAll('\n', ' ')}`)).replace(/^WERT /, ''));
      return {farbe, ...await ruhiger_speicher(() => speicher_des_browsers(haupt(), ist_inhalt))};
    };
    const leer = await oeffne('leer.html');
    const geladen = await oeffne('liste.html');
    await befehl(`js return ${bis_zum_ende.replaceAll('\n', ' ')}`);
    const gescrollt = await ruhiger_speicher(() => speicher_des_browsers(haupt(), ist_inhalt));
    return ergebnis(leer, geladen, gescrollt);
  } finally {
    kind.stdin.end('ende\n');
    for (let i = 0; i < 100 && kind.exitCode === null; ++i) await pause(100);
  }
}

// Each state's first paint (where it has one) and memory; the memory less the empty page's.
function ergebnis(leer, geladen, gescrollt) {
  return {erste_farbe: geladen.farbe, leer_farbe: leer.farbe, geladen: geladen.seite - leer.seite, geladen_alle: geladen.alle - leer.alle,
          gescrollt: gescrollt.seite - leer.seite, gescrollt_alle: gescrollt.alle - leer.alle};
}

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
const laeufe_von = {chromium: chromium_lauf, firefox: firefox_lauf, webkit: webkit_lauf};
const ergebnisse = [];
try {
  for (let i = 0; i < Number(laeufe); ++i) ergebnisse.push(await laeufe_von[browser]());
} finally {
  fs.rmSync(ordner, {recursive: true, force: true});
}
const mitte = (name) => median(ergebnisse.map((e) => e[name]));
// The goal: the list's first paint within three times a trivial page's in the same browser.
const mal = mitte('erste_farbe') / mitte('leer_farbe');
const gemessen = mitte('erste_farbe') > 0 && mitte('leer_farbe') > 0;
const farbe = `first paint ${mitte('erste_farbe').toFixed(0)} ms, a trivial page's ${mitte('leer_farbe').toFixed(0)} ms: ` +
              (gemessen ? `${mal.toFixed(1)} times (goal <= 3: ${mal <= 3 ? 'met' : 'NOT met'})` : 'no paint entry (goal NOT met)');
console.log(`${browser}: ${farbe}, memory loaded ${mitte('geladen').toFixed(0)} MB ` +
            `(all processes ${mitte('geladen_alle').toFixed(0)} MB), scrolled to the end ${mitte('gescrollt').toFixed(0)} MB ` +
            `(all processes ${mitte('gescrollt_alle').toFixed(0)} MB) (runs: ` +
            ergebnisse.map((e) => `${e.erste_farbe.toFixed(0)}/${e.leer_farbe.toFixed(0)} ms ` +
                                  `${e.geladen.toFixed(0)}+${e.geladen_alle.toFixed(0)}/` +
                                  `${e.gescrollt.toFixed(0)}+${e.gescrollt_alle.toFixed(0)} MB`).join(', ') + ')');
