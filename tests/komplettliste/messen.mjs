// Measures what opening the formula list costs a reader in Chromium or Firefox: the first paint
// after the navigation starts, and the memory the page's process holds once it has loaded, less what
// the same process holds for an empty page.
//   node messen.mjs chromium|firefox LIST [RUNS]
// Prints "first paint NNN ms, memory NNN MB" (the median of the runs).
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [browser, liste, laeufe = '3'] = process.argv.slice(2);
if (!['chromium', 'firefox'].includes(browser) || !liste) {
  console.error('usage: node messen.mjs chromium|firefox LIST [RUNS]');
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

function hauptprozess(merkmal) {
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const zeile = befehlszeile(Number(name));
    if (zeile.includes(merkmal) && !zeile.includes('--type=') && !zeile.includes('-contentproc')) return Number(name);
  }
  return 0;
}

// The content process that holds the most: the one showing the page.
function groesster_inhaltsprozess(wurzel, ist_inhalt) {
  let groesster = 0;
  for (const pid of nachkommen(wurzel)) if (ist_inhalt(befehlszeile(pid))) groesster = Math.max(groesster, pss_mb(pid));
  return groesster;
}

// Waits until the memory of the page's process stops growing (layout and painting run after load).
async function ruhiger_speicher(messe) {
  let vorher = messe();
  for (let i = 0; i < 20; ++i) {
    await pause(500);
    const jetzt = messe();
    if (Math.abs(jetzt - vorher) < 2) return jetzt;
    vorher = jetzt;
  }
  return vorher;
}

const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'komplettliste-messen-'));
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
  const kind = spawn(programm, [...schalter, 'about:blank'], {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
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
  // The wrapper script leaves; the browser's main process is the one started with our profile.
  const haupt = () => hauptprozess(`--user-data-dir=${path.join(ordner, 'profil-c')}`);
  try {
    const {result: {targetInfos}} = await sende('Target.getTargets');
    const seite = targetInfos.find((t) => t.type === 'page');
    const {result: {sessionId}} = await sende('Target.attachToTarget', {targetId: seite.targetId, flatten: true});
    await sende('Page.enable', {}, sessionId);
    const ist_renderer = (zeile) => zeile.includes('--type=renderer');
    const oeffne = async (datei) => {
      ereignisse.length = 0;
      await sende('Page.navigate', {url: `file://${path.join(ordner, datei)}`}, sessionId);
      await warte_auf('Page.loadEventFired');
      return ruhiger_speicher(() => groesster_inhaltsprozess(haupt(), ist_renderer));
    };
    const leer = await oeffne('leer.html');
    const voll = await oeffne('liste.html');
    let value = -1;
    for (let i = 0; i < 50 && value < 0; ++i, await pause(100))
      ({result: {result: {value}}} = await sende('Runtime.evaluate', {
        expression: "(performance.getEntriesByName('first-contentful-paint')[0] || {startTime: -1}).startTime",
        returnByValue: true}, sessionId));
    return {erste_farbe: value, speicher: voll - leer};
  } finally {
    const h = haupt();
    if (h) process.kill(h);
    kind.kill();
    await pause(500);
  }
}

// Firefox has no pipe protocol of its own: a check page loads the list in a frame and writes the
// frame's paint entry to standard output (window.dump, switched on in a fresh profile).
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
// A small page may load before it paints: the entry is awaited for a while.
f.addEventListener('load', () => { let n = 0; const lies = () => {
  const e = f.contentWindow.performance.getEntriesByName('first-contentful-paint')[0];
  if (e || ++n > 100) dump('ERSTE-FARBE ' + (e ? e.startTime : -1) + '\\n'); else setTimeout(lies, 50); }; lies(); });
f.src = '${ziel}';</script>`;
  fs.writeFileSync(path.join(ordner, 'mit-leer.html'), seite('leer.html'));
  fs.writeFileSync(path.join(ordner, 'mit-liste.html'), seite('liste.html'));
  const ist_inhalt = (zeile) => zeile.includes('-contentproc') && zeile.trimEnd().endsWith(' tab');
  // Firefox starts itself anew on a fresh profile: its main process is the one holding the profile.
  const haupt = () => hauptprozess(`--profile ${profil} `);
  const lauf = async (datei) => {
    const kind = spawn('firefox-esr', ['--headless', '--no-remote', '--profile', profil, `file://${path.join(ordner, datei)}`],
                       {stdio: ['ignore', 'pipe', 'ignore'], env: {...process.env, MOZ_HEADLESS_WIDTH: '1280', MOZ_HEADLESS_HEIGHT: '1000'}});
    let ausgabe = '';
    kind.stdout.on('data', (s) => { ausgabe += s; });
    try {
      for (let i = 0; i < 1200 && !/ERSTE-FARBE/.test(ausgabe); ++i) await pause(50);
      const farbe = Number((ausgabe.match(/ERSTE-FARBE (\S+)/) ?? [])[1] ?? -1);
      return {farbe, speicher: await ruhiger_speicher(() => groesster_inhaltsprozess(haupt(), ist_inhalt))};
    } finally {
      const h = haupt();
      if (h) process.kill(h);
      kind.kill();
      await pause(1000);
    }
  };
  const leer = await lauf('mit-leer.html');
  const voll = await lauf('mit-liste.html');
  return {erste_farbe: voll.farbe, speicher: voll.speicher - leer.speicher};
}

const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
const ergebnisse = [];
for (let i = 0; i < Number(laeufe); ++i) ergebnisse.push(browser === 'chromium' ? await chromium_lauf() : await firefox_lauf());
fs.rmSync(ordner, {recursive: true, force: true});
console.log(`${browser}: first paint ${median(ergebnisse.map((e) => e.erste_farbe)).toFixed(0)} ms, ` +
            `memory ${median(ergebnisse.map((e) => e.speicher)).toFixed(0)} MB ` +
            `(runs: ${ergebnisse.map((e) => `${e.erste_farbe.toFixed(0)} ms/${e.speicher.toFixed(0)} MB`).join(', ')})`);
