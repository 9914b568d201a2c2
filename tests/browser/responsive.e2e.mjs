// Writes a map over a 1400 x 1050 picture with linkweave-cli as pages that
// scale with the picture and highlight their regions (modern, with the
// script inline and in a file of its own, and svg), and checks them in
// Chromium at viewport widths 320, 768, 1280 and 1600 and device pixel
// ratios 1, 2 and 3: at sampled points of the displayed picture the region
// Chromium follows is the one `linkweave-cli hit` gives at the matching
// point of the picture (within one displayed pixel of an edge either may
// win), when loaded and again after a resize of the viewport. Keyboard
// focus shows a region's outline in the screenshot; reduced motion and
// forced colours are honoured; no console errors; axe-core finds nothing.
// A map of many corners, fitted over several frames, ends at the size
// shown last, though the viewport changed again while it was being fitted.
import AxeBuilder from '@axe-core/playwright';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Tally, launchChromium, writePng } from './browser.mjs';

const cli = process.argv[2];
const work = mkdtempSync(join(tmpdir(), 'lw-responsive-'));
const [width, height] = [1400, 1050];
const paper = [240, 240, 240];
const highlight = { colour: [0x1a, 0x73, 0xe8], opacity: 0.3 };

// Overlapping regions of every shape, a polygon that crosses itself, one
// reaching past the picture's edge, a region without a link and a default.
const region = (shape, points, url, alt, more = {}) => ({ shape, points, url, alt, ...more });
const map = {
  graphicFile: 'plan.png', mapName: 'plan', defaultURL: 'default.html', pictureAlt: 'A plan of the site',
  elements: [
    region('rect', [[100, 100], [560, 420]], 'rect.html', 'The hall'),
    region('circle', [[450, 300], [750, 600]], 'circle.html', 'The round room'),
    region('poly', [[100, 1000], [1300, 500], [1300, 1000], [100, 500], [100, 1000]], 'bow.html', 'Two yards'),
    region('poly', [[-50, 600], [300, 600], [300, 1100], [-50, 1100], [-50, 600]], 'edge.html', 'The gate'),
    region('rect', [[900, 80], [1300, 380]], '', '', { noLink: true }),
  ],
};
writePng(join(work, 'plan.png'), width, height, paper);
writeFileSync(join(work, 'plan.json'), JSON.stringify(map));
execFileSync(cli, ['build', 'plan.json', 'plan.lwm'], { cwd: work });
const pages = {
  'modern, inline script': ['--style', 'modern', '--responsive', '--highlight'],
  'modern, script file': ['--style', 'modern', '--responsive', '--highlight', '--script-file', 'responsive.js'],
  svg: ['--style', 'svg', '--highlight'],
};
for (const [name, options] of Object.entries(pages))
  writeFileSync(join(work, `${name}.html`), execFileSync(cli, ['page', ...options, 'plan.lwm'], { cwd: work }));

// Off the whole pixels, so that the sampled points are seldom on an outline.
// The viewport is tall enough to show the whole picture at every width.
const points = [];
for (let y = 1.7; y < height; y += 23.3) for (let x = 1.7; x < width; x += 23.3) points.push([x, y]);

function hitAt(points) {
  return execFileSync(cli, ['hit', 'plan.lwm'], { cwd: work, input: points.map((p) => p.join(' ')).join('\n') + '\n' })
    .toString().trim().split('\n');
}
const expected = hitAt(points);

// 2,000 rings of 60 corners, more than one frame's work.
const rings = Array.from({ length: 2000 }, (_, k) => {
  const [x, y] = [30 + 28 * (k % 50), 30 + 25 * Math.floor(k / 50)];
  const ring = Array.from({ length: 60 }, (_, i) => [Math.round(x + 12 * Math.cos(i / 9.55)),
                                                     Math.round(y + 12 * Math.sin(i / 9.55))]);
  return region('poly', [...ring, ring[0]], `ring${k}.html`, `Ring ${k}`);
});
writeFileSync(join(work, 'rings.json'), JSON.stringify({ ...map, mapName: 'rings', elements: rings }));
execFileSync(cli, ['build', 'rings.json', 'rings.lwm'], { cwd: work });
writeFileSync(join(work, 'rings.html'), execFileSync(cli, ['page', '--style', 'modern', '--responsive', 'rings.lwm'],
                                                     { cwd: work, maxBuffer: 16 << 20 }));

// The region Chromium follows at each picture point, shown at `scale`: its
// number, 'default' or 'none'; and the scale itself.
async function followedAt(tab, points) {
  return tab.evaluate((points) => {
    const picture = document.querySelector('img, svg[aria-label]');
    const shown = picture.getBoundingClientRect();
    const scale = shown.width / 1400;
    const svgRegions = [...picture.querySelectorAll(':scope > a, :scope > g')].filter((l) => !l.querySelector('rect:not([x])'));
    const areas = [...document.querySelectorAll('area')];
    const followed = points.map(([x, y]) => {
      const hit = document.elementFromPoint(shown.left + x * scale, shown.top + y * scale);
      const area = hit?.closest('area');
      if (area) return area.getAttribute('shape') === 'default' ? 'default' : String(areas.indexOf(area) + 1);
      const link = hit?.closest('svg > a, svg > g');
      if (!link) return 'none';
      const at = svgRegions.indexOf(link);
      return at < 0 ? 'default' : String(svgRegions.length - at);
    });
    return { followed, scale };
  }, points);
}

// Disagreements that one displayed pixel does not explain: the answer
// Chromium gives is not `hit`'s at any point a pixel away.
function unexplained(followed, scale) {
  const differ = points.map((p, i) => [p, followed[i]]).filter(([, f], i) => f !== expected[i]);
  if (differ.length === 0) return [];
  const step = 1 / scale, around = [];
  for (const [[x, y]] of differ)
    for (const dy of [-step, 0, step]) for (const dx of [-step, 0, step]) around.push([x + dx, y + dy]);
  const near = hitAt(around);
  return differ.filter(([, f], i) => !near.slice(9 * i, 9 * i + 9).includes(f)).map(([p, f]) => `${p} (${f})`);
}

const settled = (tab) => tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

const tally = new Tally();
const check = (ok, what) => tally.check(ok, what);
const browser = await launchChromium();
try {
  const widths = [320, 768, 1280, 1600];
  for (const name of Object.keys(pages)) {
    const errors = [];
    for (const ratio of [1, 2, 3]) {
      for (const [i, viewport] of widths.entries()) {
        const context = await browser.newContext({ viewport: { width: viewport, height: 1300 }, deviceScaleFactor: ratio });
        const tab = await context.newPage();
        tab.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
        tab.on('pageerror', (error) => errors.push(error.message));
        await tab.goto('file://' + join(work, `${name}.html`));
        await settled(tab);
        const loaded = await followedAt(tab, points);
        const off = unexplained(loaded.followed, loaded.scale);
        check(off.length === 0 && loaded.scale < 1.0001 && (viewport === 1600 || loaded.scale < 1),
              `${name}, ${viewport} px at ${ratio}x (shown at ${loaded.scale.toFixed(3)}): Chromium follows hit's ` +
              `region at ${points.length} points` + (off.length ? `, not at ${off.slice(0, 4).join(' ')}` : ''));
        const next = widths[(i + 1) % widths.length];
        await tab.setViewportSize({ width: next, height: 1300 });
        await settled(tab);
        const resized = await followedAt(tab, points);
        const offAfter = unexplained(resized.followed, resized.scale);
        check(offAfter.length === 0 && resized.scale !== loaded.scale,
              `${name}, ${viewport} px resized to ${next} px at ${ratio}x: the same` +
              (offAfter.length ? `, not at ${offAfter.slice(0, 4).join(' ')}` : ''));
        await context.close();
      }
    }
    check(errors.length === 0, `${name}: no console errors` + (errors.length ? ` (${errors.slice(0, 3).join('; ')})` : ''));
  }

  // The outline under keyboard focus, in pixels: the hall's middle is the
  // paper blended with the highlight at its opacity; the paper elsewhere stays.
  const blended = paper.map((c, i) => Math.round(c * (1 - highlight.opacity) + highlight.colour[i] * highlight.opacity));
  const reader = await (await browser.newContext()).newPage();
  const pixelAt = (png, x, y) => reader.evaluate(async ({ data, x, y }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    canvas.getContext('2d').drawImage(image, 0, 0);
    return [...canvas.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)];
  }, { data: png.toString('base64'), x, y });
  const near = (a, b) => a.every((c, i) => Math.abs(c - b[i]) <= 3);
  for (const name of Object.keys(pages)) {
    for (const ratio of [1, 2]) {
      const context = await browser.newContext({ viewport: { width: 768, height: 900 }, deviceScaleFactor: ratio,
                                                 reducedMotion: 'reduce' });
      const tab = await context.newPage();
      await tab.goto('file://' + join(work, `${name}.html`));
      await settled(tab);
      const middle = await tab.evaluate(() => {
        const shown = document.querySelector('img, svg[aria-label]').getBoundingClientRect(), scale = shown.width / 1400;
        return [Math.round(shown.left + 330 * scale), Math.round(shown.top + 260 * scale)];
      });
      const shot = async () => pixelAt(await tab.screenshot(), middle[0] * ratio, middle[1] * ratio);
      const before = await shot();
      let focused = null;
      for (let tabs = 0; tabs < 8 && focused !== 'rect.html'; tabs++) {
        await tab.keyboard.press('Tab');
        focused = await tab.evaluate(() => document.activeElement?.getAttribute('href'));
      }
      await settled(tab);
      const after = await shot();
      check(near(before, paper) && near(after, blended) && focused === 'rect.html',
            `${name} at ${ratio}x: Tab to the hall outlines it (${before} before, ${after} with the focus, ` +
            `${blended} expected)`);
      await tab.keyboard.press('Tab');
      await settled(tab);
      check(near(await shot(), paper), `${name} at ${ratio}x: the outline leaves with the focus`);
      await context.close();
    }
  }

  // The fade is only for readers who have not asked for less motion, and
  // forced colours draw the outline in the system's highlight, unfilled.
  for (const name of Object.keys(pages)) {
    const style = async (media) => {
      const context = await browser.newContext(media);
      const tab = await context.newPage();
      await tab.goto('file://' + join(work, `${name}.html`));
      const found = await tab.evaluate(() => {
        const outline = getComputedStyle(document.querySelector('.linkweave-outline, .linkweave-highlight rect[x]'));
        return { fade: outline.transitionDuration, fill: outline.fill };
      });
      await context.close();
      return found;
    };
    const usual = await style({ reducedMotion: 'no-preference' });
    const still = await style({ reducedMotion: 'reduce' });
    const forced = await style({ forcedColors: 'active' });
    check(usual.fade === '0.15s' && still.fade === '0s' && usual.fill !== 'none' && forced.fill === 'none',
          `${name}: fades only without reduced motion, unfilled with forced colours ` +
          `(${JSON.stringify([usual, still, forced])})`);
  }

  {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.addInitScript(() => {
      const nextFrame = window.requestAnimationFrame.bind(window);
      window.linkweaveFrames = 0;
      window.requestAnimationFrame = (callback) => nextFrame(() => { window.linkweaveFrames++; callback(); });
    });
    const tab = await context.newPage();
    await tab.goto('file://' + join(work, 'rings.html'));
    await tab.waitForTimeout(300);
    await tab.setViewportSize({ width: 900, height: 900 });
    await tab.evaluate(() => new Promise((done) => setTimeout(done, 5)));
    await tab.setViewportSize({ width: 500, height: 900 });
    await tab.waitForTimeout(500);
    const fitted = await tab.evaluate(() => {
      const img = document.querySelector('img'), scale = img.getBoundingClientRect().width / 1400;
      const fitted = [...document.querySelectorAll('area[data-coords]')];
      const wrong = fitted.filter((area) => area.coords !== area.dataset.coords
        .split(',').map((v) => Math.round(v * scale)).join());
      return { wrong: wrong.length + 2000 - fitted.length, frames: window.linkweaveFrames };
    });
    check(fitted.wrong === 0 && fitted.frames > 2,
          `2,000 rings fitted over ${fitted.frames} frames to the last size shown (${fitted.wrong} areas not)`);
    await context.close();
  }

  for (const name of Object.keys(pages)) {
    const tab = await (await browser.newContext({ viewport: { width: 768, height: 900 } })).newPage();
    await tab.goto('file://' + join(work, `${name}.html`));
    const result = await new AxeBuilder({ page: tab }).analyze();
    check(result.violations.length === 0, `${name}: axe-core finds no violation` +
          (result.violations.length ? ` (${result.violations.map((v) => v.id).join(', ')})` : ''));
  }
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
tally.finish();
