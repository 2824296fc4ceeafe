.pragma library
// The window sizes the layout tests try, so that overlap and clipping are caught between the
// usual phone and tablet sizes too: every 10 px of height from 320 to 1280 at a few widths, every
// 10 px of width at the heights of landscape phones, and common phones and tablets.

var widths = [320, 360, 412, 600, 800]
var landscapeHeights = [320, 360, 411]
var devices = [
    [360, 640], [375, 667], [390, 844], [412, 915], [414, 896],   // phones held upright
    [568, 320], [640, 360], [667, 375], [732, 411], [740, 360],   // held sideways
    [800, 360], [844, 390], [896, 414], [915, 412],
    [768, 1024], [1024, 768], [800, 1280], [1280, 800], [834, 1194], [1194, 834],  // tablets
    [1280, 1280]
]

function sweep() {
    var out = []
    for (var i = 0; i < widths.length; ++i)
        for (var h = 320; h <= 1280; h += 10)
            out.push([widths[i], h])
    for (var j = 0; j < landscapeHeights.length; ++j)
        for (var w = 320; w <= 1280; w += 10)
            out.push([w, landscapeHeights[j]])
    return out.concat(devices)
}

// A few sizes for tests that only take screenshots or walk many screens.
var shots = [[360, 640], [640, 360], [732, 411], [800, 1280]]

// Lays out every row, column, grid and list under the item at once, inner ones first, so a test
// can read the geometry of a new size without waiting for a frame.
function settle(item) {
    for (var pass = 0; pass < 2; ++pass)
        forceLayouts(item)
}

function forceLayouts(item) {
    var kids = item.children
    for (var i = 0; i < kids.length; ++i)
        forceLayouts(kids[i])
    if (typeof item.forceLayout === "function")
        item.forceLayout()
}
