import QtQuick
import Torvane

// Who made the game, with the game's page and its makers' address.
ScrAuthorsBase {
    id: screen
    objectName: "ScrAuthors"

    ScreenSkin {
        host: screen

        Image {
            anchors.fill: parent
            source: "qrc:/Images/World_map.png"
            fillMode: Image.PreserveAspectCrop
            opacity: 0.18
        }
        BtnIcon {
            objectName: "backBut"
            icon: Glyphs.back
            anchors { left: parent.left; top: parent.top; margins: 10 }
            onClicked: KavoGlobal.goBack()
        }

        Flickable {
            id: scroller
            objectName: "creditsScroller"
            anchors { fill: parent; topMargin: screen.height < 400 ? 12 : 64; bottomMargin: 12
                leftMargin: screen.height < 400 ? 56 : 0 }
            contentHeight: credits.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: credits
                objectName: "credits"
                width: Math.min(scroller.width - 32, 560)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: screen.height < 400 ? 8 : 14

                component Credit: Text {
                    width: parent ? parent.width : 0
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Colors.c50
                    font { family: "Roboto"; pixelSize: 18 }
                }
                component Link: Credit {
                    id: link
                    signal activated()
                    color: "#80d8ff"
                    font.underline: true
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: link.activated()
                    }
                }

                Credit { objectName: "credit1"; text: qsTrId("AU_Game")
                    font { pixelSize: screen.height < 400 ? 26 : 34; weight: Font.Bold } }
                Link { objectName: "credit2"; text: screen.profileText
                    onActivated: screen.openProfile() }
                Credit { objectName: "credit3"; text: qsTrId("AU_Design") }
                Credit { objectName: "credit4"; text: qsTrId("AU_Code") }
                Credit { objectName: "credit5"; text: qsTrId("AU_Art") }
                Credit { objectName: "credit6"; text: qsTrId("AU_Music") }
                Credit { objectName: "credit7"; text: qsTrId("AU_Thanks"); color: Colors.c200 }
                Link { objectName: "credit8"; text: screen.mailText
                    onActivated: screen.openMail() }
            }
        }
    }
}
