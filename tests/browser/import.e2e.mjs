// Pages with image maps written for this test, each imported with
// `linkweave-cli import` and written back in the classic and the modern
// style: at every sampled point of the picture Chromium follows the same
// link in the written page as in the original. Where the import notes a
// change (a default area moved last, fractions rounded, a polygon
// simplified), the original is compared as the note says it changed.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Tally, launchChromium } from './browser.mjs';
import { expected, fromRound, linksAt, pages, points } from './pages.mjs';

const [fixture, cli] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'lw-import-'));
// The preview fixture leaves a 200 x 150 JPEG, "site plan.jpg", in the folder.
execFileSync(fixture, [work], { env: { ...process.env, TMPDIR: work, QT_QPA_PLATFORM: 'offscreen' } });

for (const [name, html] of Object.entries(pages)) writeFileSync(join(work, `${name}.html`), html);

const tally = new Tally();
const browser = await launchChromium();
try {
  const tab = await browser.newPage();
  for (const name of Object.keys(pages).filter((n) => !n.endsWith('Expected'))) {
    const imported = spawnSync(cli, ['import', join(work, `${name}.html`), join(work, `${name}.lwm`)]);
    if (imported.status !== 0) {
      tally.check(false, `${name}: import (${imported.stderr})`);
      continue;
    }
    const moved = imported.stderr.toString().match(/moved more than ([\d.]+) pixels/);
    await tab.goto('file://' + join(work, `${expected[name] ?? name}.html`));
    const original = await linksAt(tab, points);
    tally.check(original.some((link) => link !== 'none'), `${name}: the original page leads somewhere`);
    for (const style of ['classic', 'modern']) {
      const written = join(work, `${name}-${style}.html`);
      writeFileSync(written, execFileSync(cli, ['page', '--style', style, join(work, `${name}.lwm`)]));
      await tab.goto('file://' + written);
      const again = await linksAt(tab, points);
      let differ = points.filter((p, i) => again[i] !== original[i]);
      // A simplified outline moved no more than its note says.
      if (moved) differ = differ.filter(([x, y]) => fromRound(x, y) > Number(moved[1]));
      if (moved) tally.check(Number(moved[1]) < 1, `${name}: the simplified outline moved ${moved[1]} pixels at most`);
      tally.check(differ.length === 0, `${name}, ${style}: the same link at ${points.length} points` +
                  (differ.length ? ` (not at ${differ.slice(0, 4).join(' ')}: ${again[points.indexOf(differ[0])]} ` +
                                   `for ${original[points.indexOf(differ[0])]})` : ''));
    }
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
tally.finish();
