// Draws the land of the Earth into the world picture of the map-creation screen:
// an equirectangular image, land in green, sea pure white.
//
//   cd tools/worldmap && npm ci && node rasterise.mjs [output.png]
//
// The land polygons are Natural Earth's 1:50m land, as the world-atlas package ships them.
// The polygons are filled scanline by scanline with the even-odd rule (so lakes cut out of the
// land stay holes), one sample at each pixel's centre, and written as an 8-bit RGB PNG.

import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { deflateSync } from "node:zlib";
import { feature } from "topojson-client";

const WIDTH = 2048;
const HEIGHT = 1024;
// Land: blue well below 250, so the screen's mask reads it as land. Sea: white.
const LAND = [112, 156, 84];
const SEA = [255, 255, 255];

const here = dirname(fileURLToPath(import.meta.url));
const output = resolve(process.argv[2] ?? resolve(here, "../../assets/Images/World_map.png"));

const require = createRequire(import.meta.url);
const topology = JSON.parse(readFileSync(require.resolve("world-atlas/land-50m.json"), "utf8"));
const land = feature(topology, topology.objects.land);

// Every ring of every polygon, projected to pixel coordinates.
function project([lon, lat]) {
    return [((lon + 180) / 360) * WIDTH, ((90 - lat) / 180) * HEIGHT];
}

function ringsOf(geometry) {
    if (geometry.type === "Polygon") return geometry.coordinates;
    if (geometry.type === "MultiPolygon") return geometry.coordinates.flat();
    return [];
}

// A ring is unwrapped so that no edge jumps across the antimeridian (its longitudes may then run
// past +-180); a ring that goes once round a pole (Antarctica) is closed through that pole. Each ring
// is then drawn three times, shifted by a whole turn either way, and the image keeps what falls
// inside it.
function unwrap(ring) {
    const out = [];
    let shift = 0;
    for (let i = 0; i < ring.length; ++i) {
        const [lon, lat] = ring[i];
        if (i > 0) {
            const prev = ring[i - 1][0] + shift;
            while (lon + shift - prev > 180) shift -= 360;
            while (lon + shift - prev < -180) shift += 360;
        }
        out.push([lon + shift, lat]);
    }
    const first = out[0];
    const last = out[out.length - 1];
    if (Math.abs(last[0] - first[0]) > 180) {
        const pole = out.reduce((s, p) => s + p[1], 0) < 0 ? -90 : 90;
        out.push([last[0], pole], [first[0], pole]);
    }
    return out;
}

const features = land.type === "FeatureCollection" ? land.features : [land];
// Edges as [x0, y0, x1, y1] with y0 < y1 (horizontal edges never cross a scanline).
const edges = [];
for (const f of features) {
    for (const raw of ringsOf(f.geometry)) {
        const ring = unwrap(raw);
        for (const turn of [-360, 0, 360]) {
            for (let i = 0; i < ring.length; ++i) {
                const p = ring[i];
                const q = ring[(i + 1) % ring.length];
                const a = project([p[0] + turn, p[1]]);
                const b = project([q[0] + turn, q[1]]);
                if (a[1] === b[1]) continue;
                edges.push(a[1] < b[1] ? [a[0], a[1], b[0], b[1]] : [b[0], b[1], a[0], a[1]]);
            }
        }
    }
}

// Edges bucketed by the first scanline (pixel centre y + 0.5) they can cross.
const buckets = Array.from({ length: HEIGHT }, () => []);
for (const e of edges) {
    const first = Math.max(0, Math.ceil(e[1] - 0.5));
    if (first < HEIGHT) buckets[first].push(e);
}

const pixels = new Uint8Array(WIDTH * HEIGHT * 3);
let active = [];
let landPixels = 0;
for (let row = 0; row < HEIGHT; ++row) {
    const yc = row + 0.5;
    active = active.filter((e) => e[3] > yc);
    for (const e of buckets[row]) if (e[3] > yc) active.push(e);
    // Half-open rule: an edge counts when y0 <= yc < y1.
    const xs = [];
    for (const e of active) {
        if (e[1] <= yc && yc < e[3]) xs.push(e[0] + ((yc - e[1]) / (e[3] - e[1])) * (e[2] - e[0]));
    }
    xs.sort((a, b) => a - b);
    const inside = new Uint8Array(WIDTH);
    for (let k = 0; k + 1 < xs.length; k += 2) {
        // Pixels whose centre lies in [xs[k], xs[k + 1]).
        const from = Math.max(0, Math.ceil(xs[k] - 0.5));
        const to = Math.min(WIDTH, Math.ceil(xs[k + 1] - 0.5));
        for (let x = from; x < to; ++x) inside[x] ^= 1;
    }
    for (let x = 0; x < WIDTH; ++x) {
        const colour = inside[x] ? LAND : SEA;
        landPixels += inside[x];
        pixels.set(colour, (row * WIDTH + x) * 3);
    }
}

// PNG: signature, IHDR, one IDAT of the zlib-compressed scanlines (filter 0), IEND.
const crcTable = new Uint32Array(256);
for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crcTable[n] = c >>> 0;
}
function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
    const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
    const out = Buffer.alloc(8 + data.length + 4);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc32(body), 8 + data.length);
    return out;
}

const header = Buffer.alloc(13);
header.writeUInt32BE(WIDTH, 0);
header.writeUInt32BE(HEIGHT, 4);
header[8] = 8; // bits per sample
header[9] = 2; // RGB
header[10] = 0; // deflate
header[11] = 0; // adaptive filtering
header[12] = 0; // no interlace

const raw = Buffer.alloc(HEIGHT * (1 + WIDTH * 3));
for (let row = 0; row < HEIGHT; ++row) {
    const at = row * (1 + WIDTH * 3);
    raw[at] = 0;
    Buffer.from(pixels.buffer, row * WIDTH * 3, WIDTH * 3).copy(raw, at + 1);
}

const png = Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(raw, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
]);
writeFileSync(output, png);
const share = ((100 * landPixels) / (WIDTH * HEIGHT)).toFixed(1);
console.log(`${output}: ${WIDTH} x ${HEIGHT}, ${png.length} bytes, land ${share} % of the pixels`);
