// The pages with image maps that the browser tests read, made for them:
// each on the 200 x 150 picture "site plan.jpg" that the preview fixture
// leaves beside them, its map named "plan".
export const [width, height] = [200, 150];

const page = (body) => `<!doctype html><meta charset="utf-8"><body style="margin:0">
<img src="site%20plan.jpg" usemap="#plan">${body}`;
// A round outline of 400 corners, more than a region holds.
const round = [];
for (let i = 0; i < 400; i++) {
  const angle = (i * Math.PI) / 200;
  round.push([Math.round(100 + 90 * Math.cos(angle)), Math.round(75 + 65 * Math.sin(angle))]);
}
// How far (x, y) lies from that outline.
export const fromRound = (x, y) => Math.min(...round.map(([ax, ay], i) => {
  const [bx, by] = round[(i + 1) % round.length];
  const t = Math.max(0, Math.min(1, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2 || 1)));
  return Math.hypot(x - ax - t * (bx - ax), y - ay - t * (by - ay));
}));

// Each page; `expected`, when given, is the original as the notes say it changed.
export const pages = {
  basic: page(`<map name="plan"><area shape="rect" coords="10,10,60,50" href="r.html">
    <area shape="circle" coords="120,40,30" href="c.html"><area shape="poly" coords="20,140,80,70,140,140" href="p.html">
    <area shape="default" href="d.html"></map>`),
  keywordsAndSeparators: page(`<MAP NAME="plan"><AREA SHAPE="RECTANGLE" COORDS="10;10 60 ,50" HREF="r.html">
    <area shape="Circ" coords=" 120 ; 40 ; 30 " href="c.html"><area shape="POLYGON" coords="20,140;80,70 140,140" href="p.html"></MAP>`),
  junkAndPercent: page(`<map name="plan"><area coords="x10,y10,px60,50%" href="r.html">
    <area shape="oval" coords="100,100,190,140" href="unknown-is-rect.html"><area coords="1e1,5,30,20,99" href="extra.html"></map>`),
  fractions: page(`<map name="plan"><area coords="10.2,9.8,60.3,49.7" href="r.html">
    <area shape="circle" coords="120.2,40.1,29.8" href="c.html"><area shape="poly" coords="20.1,139.9,80.2,70,140,139.8" href="p.html"></map>`),
  reversedRectangle: page(`<map name="plan"><area coords="60,50,10,10" href="r.html"><area coords="190,140,120,90" href="s.html"></map>`),
  overlapOrder: page(`<map name="plan"><area shape="circle" coords="80,70,50" href="c.html">
    <area coords="40,40,160,110" href="r.html"><area shape="poly" coords="0,0,200,0,100,150" href="p.html"></map>`),
  defaultFirst: page(`<map name="plan"><area shape="default" href="d.html"><area coords="10,10,60,50" href="r.html"></map>`),
  shapeless: page(`<map name="plan"><area coords="10,10,60" href="few.html"><area shape="circle" coords="50,50,-5" href="neg.html">
    <area shape="circle" coords="50,50,0" href="zero.html"><area shape="poly" coords="1,1,100,1" href="line.html">
    <area coords="20,20,90,90" href="r.html"></map>`),
  evenOddAndOddCount: page(`<map name="plan"><area shape="poly" coords="10,140,190,10,190,140,10,10,77" href="bow.html">
    <area shape="default" href="d.html"></map>`),
  textsAndEntities: page(`<map name="plan"><area coords="10,10,100,100" href="a.html?x=1&amp;y=2#top" alt='Say "hi"'
    onmouseover="window.status='It\\'s'; return true" target="_top"><area coords="100,10,190,140" href="b&#46;html" title="b"></map>`),
  noLink: page(`<map name="plan"><area coords="10,10,100,100"><area coords="50,50,150,140" href="r.html">
    <area shape="circle" coords="150,40,30" nohref><area coords="0,0,200,150" href=""></map>`),
  defaultNoLink: page(`<map name="plan"><area coords="10,10,60,50" href="r.html"><area shape="default" nohref></map>`),
  hashName: page(`<map name="#plan"><area coords="10,10,60,50" href="r.html"><area shape="default" href="d.html"></map>`),
  secondMap: page(`<map name="first"><area coords="0,0,200,150" href="wrong.html"></map>
    <map name="plan"><area coords="10,10,60,50" href="r.html"></map>`),
  defaultOnly: page(`<map name="plan"><area shape="default" coords="0,0,5,5" href="d.html"></map>`),
  byId: page(`<map name="other"><area coords="0,0,200,150" href="wrong.html"></map>
    <map id="plan"><area coords="10,10,60,50" href="r.html"></map>`),
  idBeforeName: page(`<map id="plan"><area coords="10,10,60,50" href="first.html"></map>
    <map name="plan"><area coords="0,0,200,150" href="second.html"></map>`),
  manyCorners: page(`<map name="plan"><area shape="poly" coords="${round.flat().join(',')}" href="round.html"><area shape="default" href="d.html"></map>`),
};
pages.defaultNoLinkExpected = page(`<map name="plan"><area coords="10,10,60,50" href="r.html"></map>`);
pages.defaultFirstExpected = page(`<map name="plan"><area coords="10,10,60,50" href="r.html"><area shape="default" href="d.html"></map>`);
pages.fractionsExpected = page(`<map name="plan"><area coords="10,10,60,50" href="r.html">
    <area shape="circle" coords="120,40,30" href="c.html"><area shape="poly" coords="20,140,80,70,140,140" href="p.html"></map>`);
export const expected = { defaultFirst: 'defaultFirstExpected', fractions: 'fractionsExpected',
                          defaultNoLink: 'defaultNoLinkExpected' };

// The href of the area each point leads to, "(no link)" for an area without
// one, "none" where no area is found.
export async function linksAt(tab, points) {
  return tab.evaluate((points) => {
    const img = document.querySelector('img').getBoundingClientRect();
    return points.map(([x, y]) => {
      const hit = document.elementFromPoint(img.left + x, img.top + y);
      if (!hit || hit.tagName !== 'AREA') return 'none';
      return hit.hasAttribute('href') ? hit.getAttribute('href') : '(no link)';
    });
  }, points);
}

// Between the whole pixels, so that edges rounded to whole pixels stay on the same side of every point.
export const points = [];
for (let y = 0.5; y < height; y += 3) for (let x = 0.5; x < width; x += 3) points.push([x, y]);

