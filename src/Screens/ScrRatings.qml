import QtQuick
import Torvane

// The ten best results, best first, over the world map.
ScrRatingsBase {
    id: screen
    objectName: "ScrRatings"

    ScreenSkin {
        host: screen

        Image {
            anchors.fill: parent
            source: "qrc:/Images/World_map.png"
            fillMode: Image.PreserveAspectCrop
            opacity: 0.3
        }

        Text {
            id: heading
            objectName: "heading"
            anchors { top: parent.top; topMargin: 14; left: back.right; leftMargin: 12
                right: parent.right; rightMargin: 12 }
            text: qsTrId("RT_Title")
            color: Colors.c50
            elide: Text.ElideRight
            font { family: "Roboto"; pixelSize: 26; weight: Font.Bold }
        }
        BtnIcon {
            id: back
            objectName: "backBut"
            icon: Glyphs.back
            anchors { left: parent.left; leftMargin: 10; verticalCenter: heading.verticalCenter }
            onClicked: KavoGlobal.goBack()
        }

        ListView {
            id: ratingTable
            objectName: "ratingTable"
            anchors { top: heading.bottom; topMargin: 12; bottom: parent.bottom; bottomMargin: 8
                horizontalCenter: parent.horizontalCenter }
            width: Math.min(parent.width - 16, 760)
            clip: true
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            model: screen.ratings
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                objectName: "ratingRow_" + index
                width: ListView.view.width
                height: 56
                readonly property bool narrow: width < 520

                Rectangle {
                    id: backRect
                    objectName: "backRect"
                    anchors.fill: parent
                    radius: 3
                    color: row.index % 2 ? "#e61e2529" : "#e6283593"
                }
                Text {
                    id: place
                    objectName: "place"
                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 26
                    text: row.modelData.place
                    color: Colors.c200
                    font { family: "Roboto"; pixelSize: 18; weight: Font.Bold }
                }
                FlagPicture {
                    id: flag
                    objectName: "flag"
                    anchors { left: place.right; leftMargin: 4; verticalCenter: parent.verticalCenter }
                    width: 42; height: 28
                    country: row.modelData.country
                }
                Text {
                    id: ruler
                    objectName: "ruler"
                    anchors { left: flag.right; leftMargin: 10; right: score.left; rightMargin: 8
                        top: parent.top; topMargin: 7 }
                    text: row.modelData.ruler
                    color: Colors.c50
                    elide: Text.ElideRight
                    font { family: "Roboto"; pixelSize: 17; weight: Font.Medium }
                }
                Text {
                    id: country
                    objectName: "countryName"
                    anchors { left: ruler.left; bottom: parent.bottom; bottomMargin: 7 }
                    width: row.narrow ? ruler.width : Math.min(implicitWidth, 150)
                    text: row.modelData.countryName
                    color: Colors.c200
                    elide: Text.ElideRight
                    font { family: "Roboto"; pixelSize: 13 }
                }
                // The game's figures, where the row has room for them.
                Row {
                    objectName: "figures"
                    visible: !row.narrow
                    anchors { left: country.right; leftMargin: 16; bottom: parent.bottom
                        bottomMargin: 7 }
                    spacing: 14
                    Text { objectName: "year"; text: qsTrId("RT_Year").arg(row.modelData.year)
                        color: Colors.c200; font { family: "Roboto"; pixelSize: 13 } }
                    Text { objectName: "map"
                        text: qsTrId("RT_Map").arg(row.modelData.size).arg(row.modelData.countries)
                        color: Colors.c200; font { family: "Roboto"; pixelSize: 13 } }
                    Text { objectName: "kills"; text: qsTrId("RT_Kills").arg(row.modelData.kills)
                        color: Colors.c200; font { family: "Roboto"; pixelSize: 13 } }
                }
                Text {
                    id: outcome
                    objectName: "outcome"
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    text: row.modelData.victory ? Glyphs.gain : Glyphs.loss
                    color: row.modelData.victory ? "#ffd54f" : "#ef9a9a"
                    font { family: "TorvaneIcons"; pixelSize: 22 }
                }
                Text {
                    id: score
                    objectName: "score"
                    anchors { right: outcome.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: row.modelData.score
                    color: Colors.c50
                    font { family: "Roboto"; pixelSize: 20; weight: Font.Bold }
                }
            }
        }
    }
}
