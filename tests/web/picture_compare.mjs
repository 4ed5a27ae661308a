// Compares two PNG pictures of the same size in a browser page (the browser
// decodes them). The difference of two pixels is the largest difference of
// their red, green and blue. A pixel differs when no pixel of the other
// picture within one pixel of its place (3x3) is within `channel` of it, both
// ways round: what one renderer puts half a pixel off, where the other
// rounds it to the next pixel, matches; a changed digit or a missing picture
// does not. Also counts the pixels that differ at the same place. Writes a
// difference picture: the differing pixels red over a dimmed grey copy of
// the first picture.
import fs from "node:fs";

export async function comparePictures(page, firstPath, secondPath, diffPath, channel, tile) {
  const data = (file) => "data:image/png;base64," + fs.readFileSync(file).toString("base64");
  const result = await page.evaluate(async (a, b, channel, tile) => {
    const pixels = async (url) => {
      const bitmap = await createImageBitmap(await (await fetch(url)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext("2d");
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [first, second] = [await pixels(a), await pixels(b)];
    const size = (p) => `${p.width}x${p.height}`;
    if (size(first) !== size(second)) return { sizes: [size(first), size(second)] };
    const { width, height } = first;
    // Pixel i of p against pixel j of q.
    const difference = (p, i, q, j) => Math.max(Math.abs(p.data[i] - q.data[j]), Math.abs(p.data[i + 1] - q.data[j + 1]),
                                                Math.abs(p.data[i + 2] - q.data[j + 2]));
    // The closest match of pixel (x, y) of p among the 3x3 around it in q.
    const closest = (p, q, x, y) => {
      let best = 255;
      for (let v = Math.max(0, y - 1); v <= Math.min(height - 1, y + 1); v++)
        for (let u = Math.max(0, x - 1); u <= Math.min(width - 1, x + 1); u++)
          best = Math.min(best, difference(p, 4 * (y * width + x), q, 4 * (v * width + u)));
      return best;
    };
    const diff = new ImageData(width, height);
    let differing = 0, differingInPlace = 0, largest = 0;
    const tilesAcross = Math.ceil(width / tile);
    const tiles = new Uint32Array(tilesAcross * Math.ceil(height / tile));
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const i = 4 * (y * width + x);
        if (difference(first, i, second, i) > channel) differingInPlace++;
        const d = Math.max(closest(first, second, x, y), closest(second, first, x, y));
        largest = Math.max(largest, d);
        const grey = (first.data[i] * 0.3 + first.data[i + 1] * 0.59 + first.data[i + 2] * 0.11) / 3;
        if (d > channel) {
          differing++;
          tiles[Math.floor(y / tile) * tilesAcross + Math.floor(x / tile)]++;
        }
        diff.data.set(d > channel ? [255, 0, 0, 255] : [grey, grey, grey, 255], i);
      }
    }
    const canvas = new OffscreenCanvas(first.width, first.height);
    canvas.getContext("2d").putImageData(diff, 0, 0);
    const blob = await canvas.convertToBlob({ type: "image/png" });
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    const count = width * height;
    return { sizes: [size(first), size(second)], share: differing / count, shareInPlace: differingInPlace / count,
             largest, densestTile: Math.max(...tiles), diff: btoa(binary) };
  }, data(firstPath), data(secondPath), channel, tile);
  if (result.diff) fs.writeFileSync(diffPath, Buffer.from(result.diff, "base64"));
  delete result.diff;
  return result;
}
