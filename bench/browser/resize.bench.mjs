// The page script's work at a resize, in Debian's Chromium, for two maps
// of 2,000 regions on a 4000 x 3000 picture: the benchmarks' large map
// (300,700 corners) and a seat plan (rectangles, circles and polygons of 8
// corners, 50 by 40, 9,336 corners in all). Each
// call of its ResizeObserver callback and of the frames it asks for is
// measured with the Performance API (performance.measure) while the
// viewport changes width 40 times. Prints the work of one resize (all its frames), the
// longest in one frame, and what the options add to the page.
//   node bench/browser/resize.bench.mjs build/bench/responsive_page build/src/cli/linkweave-cli
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium, writePng } from '../../tests/browser/browser.mjs';

const [writer, cli] = process.argv.slice(2).map((path) => resolve(path));
const work = mkdtempSync(join(tmpdir(), 'lw-resize-'));

const [, today, scaled, script] = execFileSync(writer, [join(work, 'large.html')]).toString().trim().split(' ').map(Number);
writePng(join(work, 'plan.png'), 4000, 3000, [200, 200, 200]);

const seats = [];
for (let row = 0; row < 40; row++) {
  for (let column = 0; column < 50; column++) {
    const [x, y, k] = [40 + 80 * column, 40 + 75 * row, seats.length];
    const ring = Array.from({ length: 8 }, (_, i) => [Math.round(x + 30 * Math.cos(i * Math.PI / 4)),
                                                       Math.round(y + 30 * Math.sin(i * Math.PI / 4))]);
    const points = k % 3 === 0 ? [[x - 30, y - 30], [x + 30, y + 30]] : k % 3 === 1 ? [[x - 30, y - 30], [x + 30, y + 30]]
                                                                                    : [...ring, ring[0]];
    seats.push({ shape: ['rect', 'circle', 'poly'][k % 3], points, url: `seat${k}.html`, alt: `Seat ${k}` });
  }
}
writeFileSync(join(work, 'seats.json'), JSON.stringify({ graphicFile: 'plan.png', mapName: 'seats',
                                                         pictureAlt: 'Seats', elements: seats }));
execFileSync(cli, ['build', 'seats.json', 'seats.lwm'], { cwd: work });
writeFileSync(join(work, 'seats.html'), execFileSync(cli, ['page', '--style', 'modern', '--responsive', '--highlight',
                                                           'seats.lwm'], { cwd: work }));

const browser = await launchChromium();
try {
  for (const name of ['large', 'seats']) await measure(name);
  const added = scaled - today - script;
  console.log(`PageSize/large: ${today} bytes today, ${scaled} with scale and highlight, of which the script ` +
              `${script}; the rest adds ${added} bytes (${(100 * added / today).toFixed(3)} %)`);
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}

async function measure(name) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  // Every call the page script gets, from its ResizeObserver and from the
  // frames it asks for to go on fitting a large map, is one measure, marked
  // with the resize it serves.
  await context.addInitScript(() => {
    window.linkweaveRound = 0;
    const timed = (callback) => (...args) => {
      const start = performance.now();
      callback(...args);
      performance.measure('linkweave-fit', { start, detail: window.linkweaveRound });
    };
    const Native = window.ResizeObserver;
    window.ResizeObserver = class extends Native {
      constructor(callback) { super(timed(callback)); }
    };
    const nextFrame = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => nextFrame(timed(callback));
  });
  const tab = await context.newPage();
  await tab.goto('file://' + join(work, `${name}.html`));
  await tab.waitForTimeout(500);
  const rounds = 40;
  for (let round = 1; round <= rounds; round++) {
    await tab.evaluate((round) => { window.linkweaveRound = round; }, round);
    await tab.setViewportSize({ width: 700 + 23 * round, height: 900 });
    await tab.waitForTimeout(300); // far more frames than the fitting takes
  }
  const measured = await tab.evaluate(() => performance.getEntriesByName('linkweave-fit')
    .map((entry) => [entry.detail, entry.duration]));
  const areas = await tab.evaluate(() => document.querySelectorAll('area[coords]').length);
  const byRound = Array.from({ length: rounds + 1 }, () => []);
  for (const [round, duration] of measured) byRound[round].push(duration);
  const totals = byRound.slice(1).map((slices) => slices.reduce((a, b) => a + b, 0)).sort((a, b) => a - b);
  const frames = byRound.slice(1).map((slices) => slices.length).sort((a, b) => a - b);
  const slices = measured.filter(([round]) => round > 0).map(([, d]) => d).sort((a, b) => a - b);
  const median = (list) => list[Math.floor(list.length / 2)];
  console.log(`ResizeScript/${name}: ${areas} areas, ${rounds} resizes: the work of one resize ${median(totals).toFixed(1)} ms ` +
              `(median; longest ${totals.at(-1).toFixed(1)} ms) over ${median(frames)} frames; in one frame ` +
              `${median(slices).toFixed(1)} ms (median), ${slices[Math.floor(0.95 * slices.length)].toFixed(1)} ms ` +
              `(95th percentile), ${slices.at(-1).toFixed(1)} ms at most; at load ${byRound[0].reduce((a, b) => a + b, 0).toFixed(1)} ms`);
  await context.close();
}
