// Writes maps made here in the three output styles with linkweave-cli and
// checks the pages in Chromium: the modern and svg pages send every sampled
// point of the picture to the same link as the classic page (the svg page
// also at twice and half its width), the attributes Chromium reads are the
// stored texts, and axe-core finds nothing on a map with every text given,
// and otherwise exactly what `linkweave-cli check` finds.
import AxeBuilder from '@axe-core/playwright';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Tally, launchChromium } from './browser.mjs';

const [fixture, cli] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'lw-styles-'));
const env = { ...process.env, TMPDIR: work, QT_QPA_PLATFORM: 'offscreen' };
// The preview fixture leaves a 200 x 150 JPEG, "site plan.jpg", in the folder.
execFileSync(fixture, [work], { env });
const picture = join(work, 'site plan.jpg');
const [width, height] = [200, 150];

// Overlapping regions of every shape, a polygon that crosses itself, a
// default link, and texts with quotes, ampersands and angle brackets.
const region = (shape, points, url, alt, more = {}) => ({ shape, points, url, alt, ...more });
const maps = {
  complete: {
    mapName: 'complete', defaultURL: 'default.html?from=map&to=page', pictureAlt: 'A "site" plan & <key>',
    elements: [
      region('rect', [[120, 90], [20, 10]], 'rect.html?a=1&b=2', 'Say "hi" & <bye>',
             { mouseOver: "Tom's room", target: '_top' }),
      region('circle', [[90, 40], [150, 100]], 'circle.html', 'A round room'),
      region('poly', [[10, 140], [190, 20], [190, 140], [10, 20], [10, 140]], 'bow.html', 'Two halls'),
      region('poly', [[-30, 60], [60, 60], [60, 160], [-30, 160], [-30, 60]], 'edge.html', 'Over the edge'),
    ],
  },
  lacking: {
    mapName: 'lacking', defaultURL: 'default.html',
    elements: [
      region('rect', [[10, 10], [80, 60]], 'one.html', 'Room one'),
      region('circle', [[100, 20], [160, 80]], 'two.html', ''),
      region('poly', [[20, 100], [180, 100], [100, 145], [20, 100]], 'three.html', ''),
    ],
  },
};

function writePages(name) {
  const map = maps[name];
  writeFileSync(join(work, `${name}.json`), JSON.stringify({ graphicFile: picture, ...map }));
  execFileSync(cli, ['build', join(work, `${name}.json`), join(work, `${name}.lwm`)]);
  for (const style of ['classic', 'modern', 'svg'])
    writeFileSync(join(work, `${name}-${style}.html`),
                  execFileSync(cli, ['page', '--style', style, join(work, `${name}.lwm`)]));
}

// `linkweave-cli check` findings as [where, code] pairs: region numbers, or 'map'.
function findings(name, style) {
  const run = spawnSync(cli, ['check', '--style', style, join(work, `${name}.lwm`)]);
  return run.stdout.toString().trim().split('\n').filter(Boolean)
    .map((line) => line.match(/^(?:region (\d+)|map): ([a-z-]+):/)).map((m) => [m[1] ? Number(m[1]) : 'map', m[2]]);
}

// The link followed at each picture point; `scale` is the page's size over the picture's.
async function linksAt(tab, points, scale = 1) {
  return tab.evaluate(({ points, scale }) => {
    const shown = (document.querySelector('img') || document.querySelector('svg')).getBoundingClientRect();
    return points.map(([x, y]) => {
      const hit = document.elementFromPoint(shown.left + x * scale, shown.top + y * scale);
      const link = hit && hit.closest('area, a');
      return link ? link.getAttribute('href') : 'none';
    });
  }, { points, scale });
}

// Off the whole pixels, where outlines pass, so that both ways of filling agree.
const points = [];
for (let y = 0.37; y < height; y += 3) for (let x = 0.37; x < width; x += 3) points.push([x, y]);

const tally = new Tally();
const check = (ok, what) => tally.check(ok, what);
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
const browser = await launchChromium();
try {
  for (const name of Object.keys(maps)) writePages(name);
  // axe-core opens pages of its own in the tab's context.
  const tab = await (await browser.newContext()).newPage();
  const open = (name, style) => tab.goto('file://' + join(work, `${name}-${style}.html`));

  for (const name of Object.keys(maps)) {
    await open(name, 'classic');
    const classic = await linksAt(tab, points);
    check(new Set(classic).size >= maps[name].elements.length, `${name}: the classic page leads to every region`);
    await open(name, 'modern');
    const modern = await linksAt(tab, points);
    const differ = points.filter((p, i) => modern[i] !== classic[i]);
    check(differ.length === 0, `${name}: modern leads where classic does at ${points.length} points` +
          (differ.length ? ` (not at ${differ.slice(0, 4).join(' ')})` : ''));
    for (const scale of [1, 2, 0.5]) {
      await open(name, 'svg');
      await tab.evaluate((w) => { document.querySelector('svg').style.width = `${w}px`; }, width * scale);
      const svg = await linksAt(tab, points, scale);
      const off = points.filter((p, i) => svg[i] !== classic[i]);
      check(off.length === 0, `${name}: svg at ${scale} x leads where classic does` +
            (off.length ? ` (not at ${off.slice(0, 4).join(' ')})` : ''));
    }
  }

  // The attributes as Chromium parsed them are the stored texts.
  const complete = maps.complete;
  await open('complete', 'modern');
  const areas = await tab.$$eval('area', (all) => all.map((a) => ['href', 'alt', 'title', 'target']
    .map((name) => a.getAttribute(name))));
  const stored = complete.elements.map((e) => [e.url, e.alt, e.mouseOver ?? null, e.target ?? null])
    .concat([[complete.defaultURL, complete.pictureAlt, null, null]]);
  check(same(areas, stored), 'modern: every area\'s attributes are its stored texts');
  check(await tab.$eval('img', (img) => img.getAttribute('alt')) === complete.pictureAlt,
        'modern: the picture\'s alt is its description');
  await open('complete', 'svg');
  const links = await tab.$$eval('svg a', (all) => all.map((a) => [a.getAttribute('href'), a.getAttribute('aria-label'),
    a.querySelector('title')?.textContent ?? null, a.getAttribute('target')]));
  const storedSvg = [[complete.defaultURL, complete.pictureAlt, null, null]]
    .concat(stored.slice(0, -1).reverse());
  check(same(links, storedSvg), 'svg: every link\'s attributes are its stored texts');

  // axe-core: nothing on the complete map; on the other, what check finds.
  for (const style of ['modern', 'svg']) {
    await open('complete', style);
    const clean = await new AxeBuilder({ page: tab }).analyze();
    check(clean.violations.length === 0, `complete, ${style}: axe-core finds no violation` +
          (clean.violations.length ? ` (${clean.violations.map((v) => v.id).join(', ')})` : ''));
  }
  await open('lacking', 'modern');
  const modernAxe = await axeFindings(tab, 'map area', { 'area-alt': 'missing-alt', 'image-alt': 'missing-picture-alt' });
  const lackingCheck = findings('lacking', 'modern').filter(([, code]) => code.startsWith('missing-')).sort();
  check(same(modernAxe, lackingCheck), `lacking, modern: axe-core's area-alt and image-alt are check's missing-alt and ` +
        `missing-picture-alt (${JSON.stringify(modernAxe)} against ${JSON.stringify(lackingCheck)})`);
  await open('lacking', 'svg');
  const svgAxe = await axeFindings(tab, 'svg a', { 'link-name': 'missing-alt' });
  const svgCheck = findings('lacking', 'svg').filter(([, code]) => code.startsWith('missing-')).sort();
  check(same(svgAxe, svgCheck), `lacking, svg: axe-core's link-name is check's missing-alt, the default link's ` +
        `missing-picture-alt (${JSON.stringify(svgAxe)} against ${JSON.stringify(svgCheck)})`);
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
tally.finish();

// axe-core's violations as check's [where, code] pairs. A violation on an
// element of `links` (areas in order, the default last; or the svg's links,
// the default first and the regions from the last) is that region's, or the
// map's for the default link; anything else is the map's.
async function axeFindings(tab, links, codes) {
  const result = await new AxeBuilder({ page: tab }).analyze();
  const found = [];
  for (const violation of result.violations) {
    for (const node of violation.nodes) {
      const where = await tab.evaluate(({ selector, links }) => {
        const all = [...document.querySelectorAll(links)];
        const at = all.indexOf(document.querySelector(selector));
        const isDefault = (a) => a.getAttribute('shape') === 'default' || a.querySelector('rect:not([x])');
        if (at < 0 || isDefault(all[at])) return 'map';
        const regions = all.filter((a) => !isDefault(a));
        const index = regions.indexOf(all[at]);
        return links === 'map area' ? index + 1 : regions.length - index;
      }, { selector: node.target[0], links });
      let code = codes[violation.id] ?? violation.id;
      if (where === 'map' && code === 'missing-alt') code = 'missing-picture-alt';
      found.push([where, code]);
    }
  }
  const unique = [...new Map(found.map((f) => [JSON.stringify(f), f])).values()];
  return unique.sort();
}
