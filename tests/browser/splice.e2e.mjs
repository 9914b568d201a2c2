// Each of the browser tests' pages, its map imported with `linkweave-cli
// import` and put back with `linkweave-cli splice`: unedited, the page comes
// back byte for byte; with its first region moved and given another link,
// only the bytes inside that map change, and Chromium follows the edited map
// at every sampled point as it follows the map written whole from the
// edited map file (for the pages whose import noted no change).
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Tally, launchChromium } from './browser.mjs';
import { linksAt, pages, points } from './pages.mjs';

const [fixture, cli] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'lw-splice-'));
execFileSync(fixture, [work], { env: { ...process.env, TMPDIR: work, QT_QPA_PLATFORM: 'offscreen' } });
const at = (name) => join(work, name);
const run = (...args) => spawnSync(cli, args);

// Whether `after` differs from `before` only inside one MAP element of `before`.
function onlyInsideAMap(before, after) {
  let head = 0;
  while (head < before.length && head < after.length && before[head] === after[head]) head++;
  let tail = 0;
  while (tail < before.length - head && tail < after.length - head &&
         before[before.length - 1 - tail] === after[after.length - 1 - tail]) tail++;
  const lower = before.toLowerCase();
  const start = lower.lastIndexOf('<map', head);
  const end = lower.indexOf('</map>', start) + '</map>'.length;
  return start >= 0 && end > start && before.length - tail <= end;
}

const tally = new Tally();
const browser = await launchChromium();
try {
  const tab = await browser.newPage();
  for (const [name, html] of Object.entries(pages).filter(([n]) => !n.endsWith('Expected'))) {
    writeFileSync(at(`${name}.html`), html);
    const imported = run('import', at(`${name}.html`), at(`${name}.lwm`));
    if (imported.status !== 0) continue; // a page import refuses, as it should
    const same = run('splice', at(`${name}.lwm`), at(`${name}.html`), at(`${name}-same.html`));
    tally.check(same.status === 0 && readFileSync(at(`${name}-same.html`), 'utf8') === html,
                `${name}: put back unedited, byte for byte (${same.stderr})`);
    const document = JSON.parse(execFileSync(cli, ['dump', at(`${name}.lwm`)]));
    if (document.elements.length === 0) continue;
    const first = document.elements[0];
    first.points = first.points.map(([x, y]) => [x + 7, y + 5]);
    if (!first.noLink) first.url = 'edited.html';
    writeFileSync(at(`${name}.json`), JSON.stringify(document));
    execFileSync(cli, ['build', at(`${name}.json`), at(`${name}-edited.lwm`)]);
    const edited = run('splice', at(`${name}-edited.lwm`), at(`${name}.html`), at(`${name}-edited.html`));
    const text = readFileSync(at(`${name}-edited.html`), 'utf8');
    tally.check(edited.status === 0 && text !== html && onlyInsideAMap(html, text),
                `${name}: edited, only the map's bytes change (${edited.stderr})`);
    if (imported.stderr.length > 0) continue; // what the import noted stays in the page as it was
    writeFileSync(at(`${name}-whole.html`), execFileSync(cli, ['page', '--style', 'modern', at(`${name}-edited.lwm`)]));
    await tab.goto('file://' + at(`${name}-whole.html`));
    const whole = await linksAt(tab, points);
    await tab.goto('file://' + at(`${name}-edited.html`));
    const followed = await linksAt(tab, points);
    const differ = points.filter((p, i) => followed[i] !== whole[i]);
    tally.check(differ.length === 0 && followed.includes(first.noLink ? '(no link)' : 'edited.html'),
                `${name}: Chromium follows the edited map at ${points.length} points` +
                (differ.length ? ` (not at ${differ.slice(0, 4).join(' ')})` : ''));
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
tally.finish();
