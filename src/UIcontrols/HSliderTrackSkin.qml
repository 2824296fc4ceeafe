import QtQuick
import Torvane

// The slider's track: one plain bar.
Rectangle {
    radius: height / 2
    color: Colors.c800
}
