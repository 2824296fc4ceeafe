<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>base</name>
    <message id="Terr_Gain">
        <source>Terr_Gain</source>
        <translation>Unser Gebiet wuchs um </translation>
    </message>
    <message id="Terr_Lost">
        <source>Terr_Lost</source>
        <translation>Wir verloren </translation>
    </message>
    <message id="sq_miles">
        <source>sq_miles</source>
        <translation>Quadratmeilen</translation>
    </message>
    <message id="Your">
        <source>Your</source>
        <translation>Ihr </translation>
    </message>
    <message id="Torvane">
        <source>Torvane</source>
        <translation>Kommandeur</translation>
    </message>
    <message id="Has_Died">
        <source>Has_Died</source>
        <translation>ist an Altersschwäche gestorben</translation>
    </message>
    <message id="Pop_Grown">
        <source>Pop_Grown</source>
        <translation>Die Bevölkerung wuchs um %1</translation>
    </message>
    <message id="People">
        <source>People</source>
        <translation>Einwohner</translation>
    </message>
    <message id="Pop_Limit">
        <source>Pop_Limit</source>
        <translation>Die Bevölkerung hat ihr Maximum erreicht</translation>
    </message>
    <message id="Peasants_Grown">
        <source>Peasants_Grown</source>
        <translation>Die Bauern ernteten %1</translation>
    </message>
    <message id="Tons_Grain">
        <source>Tons_Grain</source>
        <translation>Tonnen Getreide</translation>
    </message>
    <message id="Worth">
        <source>Worth</source>
        <translation> im Wert von </translation>
    </message>
    <message id="Peasants_Caught">
        <source>Peasants_Caught</source>
        <translation>Die Fischer fingen %1</translation>
    </message>
    <message id="Tons_Fish">
        <source>Tons_Fish</source>
        <translation>Tonnen Fisch</translation>
    </message>
    <message id="You_Have_Paid">
        <source>You_Have_Paid</source>
        <translation>Sie zahlten </translation>
    </message>
    <message id="To_Sci">
        <source>To_Sci</source>
        <translation>an die Wissenschaftler</translation>
    </message>
    <message id="To_Sol">
        <source>To_Sol</source>
        <translation>an die Armee</translation>
    </message>
    <message id="To_Ships">
        <source>To_Ships</source>
        <translation>an die Flotte</translation>
    </message>
    <message id="No_Wage">
        <source>No_Wage</source>
        <translation>Kein Lohn: </translation>
    </message>
    <message id="Soldiers_Deserted">
        <source>Soldiers_Deserted</source>
        <translation>Soldaten desertierten</translation>
    </message>
    <message id="Scientists_Died">
        <source>Scientists_Died</source>
        <translation>Wissenschaftler gaben ihre Arbeit auf</translation>
    </message>
    <message id="No_Money_For_Ships">
        <source>No_Money_For_Ships</source>
        <translation>Kein Geld für die Flotte: </translation>
    </message>
    <message id="Ships_Sold">
        <source>Ships_Sold</source>
        <translation>Schiffe verkauft</translation>
    </message>
    <message id="_103_Level">
        <source>_103_Level</source>
        <translation>Stufen</translation>
    </message>
    <message id="Discovered">
        <source>Discovered</source>
        <translation>erreicht</translation>
    </message>
    <message id="Fight_With">
        <source>Fight_With</source>
        <translation>Schlacht gegen %1</translation>
    </message>
    <message id="Sea_Fight_With">
        <source>Sea_Fight_With</source>
        <translation>Seeschlacht gegen %1</translation>
    </message>
    <message id="State">
        <source>State</source>
        <translation>Der Staat</translation>
    </message>
    <message id="Attacked_Us">
        <source>Attacked_Us</source>
        <translation>hat uns angegriffen</translation>
    </message>
    <message id="Is_Destroyed">
        <source>Is_Destroyed</source>
        <translation>wurde vernichtet</translation>
    </message>
    <message id="Pop_Den_sci">
        <source>Pop_Den_sci</source>
        <translation>Stadtplanung</translation>
    </message>
    <message id="Fin_sci">
        <source>Fin_sci</source>
        <translation>Finanzen</translation>
    </message>
    <message id="Pop_Gr_sci">
        <source>Pop_Gr_sci</source>
        <translation>Demografie</translation>
    </message>
    <message id="War_sci">
        <source>War_sci</source>
        <translation>Kriegskunst</translation>
    </message>
    <message id="Agri_sci">
        <source>Agri_sci</source>
        <translation>Landwirtschaft</translation>
    </message>
    <message id="Sci_sci">
        <source>Sci_sci</source>
        <translation>Wissenschaft</translation>
    </message>
    <message id="Urb_Lvl">
        <source>Urb_Lvl</source>
        <translation>Stufen der Stadtplanung</translation>
    </message>
    <message id="Demogr_Lvl">
        <source>Demogr_Lvl</source>
        <translation>Stufen der Demografie</translation>
    </message>
    <message id="Agri_Lvl">
        <source>Agri_Lvl</source>
        <translation>Stufen der Landwirtschaft</translation>
    </message>
    <message id="Fin_Lvl">
        <source>Fin_Lvl</source>
        <translation>Stufen der Finanzen</translation>
    </message>
    <message id="War_Lvl">
        <source>War_Lvl</source>
        <translation>Stufen der Kriegskunst</translation>
    </message>
    <message id="Sci_Lvl">
        <source>Sci_Lvl</source>
        <translation>Stufen der Wissenschaft</translation>
    </message>
    <message id="c0">
        <source>c0</source>
        <translation>Niemand</translation>
    </message>
    <message id="c1">
        <source>c1</source>
        <translation>Arvenia</translation>
    </message>
    <message id="c2">
        <source>c2</source>
        <translation>Borealis</translation>
    </message>
    <message id="c3">
        <source>c3</source>
        <translation>Calmora</translation>
    </message>
    <message id="c4">
        <source>c4</source>
        <translation>Drevania</translation>
    </message>
    <message id="c5">
        <source>c5</source>
        <translation>Elmaris</translation>
    </message>
    <message id="c6">
        <source>c6</source>
        <translation>Faldor</translation>
    </message>
    <message id="c7">
        <source>c7</source>
        <translation>Gristvale</translation>
    </message>
    <message id="c8">
        <source>c8</source>
        <translation>Harmonia</translation>
    </message>
    <message id="c9">
        <source>c9</source>
        <translation>Istria</translation>
    </message>
    <message id="c10">
        <source>c10</source>
        <translation>Jorvand</translation>
    </message>
    <message id="c11">
        <source>c11</source>
        <translation>Kaldera</translation>
    </message>
    <message id="c12">
        <source>c12</source>
        <translation>Lunaris</translation>
    </message>
    <message id="c13">
        <source>c13</source>
        <translation>Moravel</translation>
    </message>
    <message id="c14">
        <source>c14</source>
        <translation>Norrheim</translation>
    </message>
    <message id="c15">
        <source>c15</source>
        <translation>Ostmark</translation>
    </message>
    <message id="c16">
        <source>c16</source>
        <translation>Pelagia</translation>
    </message>
    <message id="c17">
        <source>c17</source>
        <translation>Quarnis</translation>
    </message>
    <message id="c18">
        <source>c18</source>
        <translation>Rhodane</translation>
    </message>
    <message id="c19">
        <source>c19</source>
        <translation>Sylvara</translation>
    </message>
    <message id="c20">
        <source>c20</source>
        <translation>Tervos</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message id="MM_Title">
        <source>MM_Title</source>
        <translation>Torvane</translation>
    </message>
    <message id="MM_NewGame">
        <source>MM_NewGame</source>
        <translation>Neues Spiel</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Online-Spiel</translation>
    </message>
    <message id="MM_Load">
        <source>MM_Load</source>
        <translation>Spiel laden</translation>
    </message>
    <message id="MM_Ratings">
        <source>MM_Ratings</source>
        <translation>Rangliste</translation>
    </message>
    <message id="MM_Rules">
        <source>MM_Rules</source>
        <translation>Regeln</translation>
    </message>
    <message id="MM_Authors">
        <source>MM_Authors</source>
        <translation>Autoren</translation>
    </message>
    <message id="Music_On">
        <source>Music_On</source>
        <translation>Musik: an</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Musik: aus</translation>
    </message>
    <message id="Msg_Ok">
        <source>Msg_Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Msg_Cancel">
        <source>Msg_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="_001_rank">
        <source>_001_rank</source>
        <translation>Rekrut</translation>
    </message>
</context>
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Trödeln</translation>
    </message>
    <message id="Defend">
        <source>Defend</source>
        <translation>Verteidigen</translation>
    </message>
    <message id="Explore">
        <source>Explore</source>
        <translation>Erkunden</translation>
    </message>
    <message id="Rest">
        <source>Rest</source>
        <translation>Ausruhen</translation>
    </message>
    <message id="Study">
        <source>Study</source>
        <translation>Lernen</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Angreifen</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message id="GS_TabMap">
        <source>GS_TabMap</source>
        <translation>Karte</translation>
    </message>
    <message id="GS_TabMapWarlords">
        <source>GS_TabMapWarlords</source>
        <translation>Karte &amp; Heer</translation>
    </message>
    <message id="GS_TabInfo">
        <source>GS_TabInfo</source>
        <translation>Nachrichten</translation>
    </message>
    <message id="GS_TabInfoHiring">
        <source>GS_TabInfoHiring</source>
        <translation>Nachrichten &amp; Anwerben</translation>
    </message>
    <message id="GS_TabHiring">
        <source>GS_TabHiring</source>
        <translation>Anwerben</translation>
    </message>
    <message id="GS_TabScience">
        <source>GS_TabScience</source>
        <translation>Forschung</translation>
    </message>
    <message id="GS_TabWarlords">
        <source>GS_TabWarlords</source>
        <translation>Heer</translation>
    </message>
    <message id="GS_TabChat">
        <source>GS_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="GS_Year">
        <source>GS_Year</source>
        <translation>Jahr %1</translation>
    </message>
    <message id="GS_NextTurn">
        <source>GS_NextTurn</source>
        <translation>Weiter</translation>
    </message>
    <message id="GS_ConnectionLost">
        <source>GS_ConnectionLost</source>
        <translation>Die Verbindung zum Spiel ist abgebrochen.</translation>
    </message>
    <message id="GS_Leave">
        <source>GS_Leave</source>
        <translation>Spiel verlassen</translation>
    </message>
    <message id="GS_Save">
        <source>GS_Save</source>
        <translation>Spiel speichern</translation>
    </message>
    <message id="GS_Waiting">
        <source>GS_Waiting</source>
        <translation>Warten auf die anderen Spieler…</translation>
    </message>
    <message id="GS_ForceTurn">
        <source>GS_ForceTurn</source>
        <translation>Zug erzwingen</translation>
    </message>
    <message id="GS_NextPlayer">
        <source>GS_NextPlayer</source>
        <translation>Gib das Gerät dem nächsten Herrscher</translation>
    </message>
    <message id="GS_Ready">
        <source>GS_Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>after</name>
    <message id="SL_LoadTitle">
        <source>SL_LoadTitle</source>
        <translation>Spiel laden</translation>
    </message>
    <message id="SL_SaveTitle">
        <source>SL_SaveTitle</source>
        <translation>Spiel speichern</translation>
    </message>
    <message id="SL_Save">
        <source>SL_Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="SL_Load">
        <source>SL_Load</source>
        <translation>Laden</translation>
    </message>
    <message id="SL_Delete">
        <source>SL_Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="SL_NameHint">
        <source>SL_NameHint</source>
        <translation>Name des Spielstands</translation>
    </message>
    <message id="SL_NoSaves">
        <source>SL_NoSaves</source>
        <translation>Noch keine gespeicherten Spiele.</translation>
    </message>
    <message id="SL_Detail">
        <source>SL_Detail</source>
        <translation>Jahr %1 · %2 Länder · Karte %3</translation>
    </message>
    <message id="Cant_Save">
        <source>Cant_Save</source>
        <translation>Das Spiel konnte nicht gespeichert werden. Bitte versuche es noch einmal.</translation>
    </message>
    <message id="Cant_Delete">
        <source>Cant_Delete</source>
        <translation>Der Spielstand konnte nicht gelöscht werden.</translation>
    </message>
    <message id="Cant_Load">
        <source>Cant_Load</source>
        <translation>Dieser Spielstand ist beschädigt und kann nicht geladen werden.</translation>
    </message>
    <message id="GO_Victory">
        <source>GO_Victory</source>
        <translation>Sieg!</translation>
    </message>
    <message id="GO_Defeat">
        <source>GO_Defeat</source>
        <translation>Niederlage</translation>
    </message>
    <message id="GO_VictoryText">
        <source>GO_VictoryText</source>
        <translation>Deine Rivalen sind gefallen, die Karte gehorcht dir. Die Chroniken werden diese Herrschaft nicht vergessen. Sieh dir die Jahre deiner Eroberung noch einmal an und dann, wie dein Land gewachsen ist.</translation>
    </message>
    <message id="GO_DefeatText">
        <source>GO_DefeatText</source>
        <translation>Dein Land ist gefallen. Sein Boden wird unter den Siegern aufgeteilt, sein Volk dient neuen Herrschern. Sieh dir Jahr für Jahr an, wie es dazu kam.</translation>
    </message>
    <message id="GO_Next">
        <source>GO_Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="Scores">
        <source>Scores</source>
        <translation>Punkte: </translation>
    </message>
    <message id="RT_Title">
        <source>RT_Title</source>
        <translation>Bestenliste</translation>
    </message>
    <message id="RT_Year">
        <source>RT_Year</source>
        <translation>Jahr %1</translation>
    </message>
    <message id="RT_Map">
        <source>RT_Map</source>
        <translation>Karte %1, %2 Länder</translation>
    </message>
    <message id="RT_Kills">
        <source>RT_Kills</source>
        <translation>Vernichtet: %1</translation>
    </message>
    <message id="ST_Change">
        <source>ST_Change</source>
        <translation>Wechseln</translation>
    </message>
    <message id="ST_NoStats">
        <source>ST_NoStats</source>
        <translation>Dieses Spiel hat keine Statistik geführt.</translation>
    </message>
    <message id="ST_Choose">
        <source>ST_Choose</source>
        <translation>Statistik</translation>
    </message>
    <message id="Territory">
        <source>Territory</source>
        <translation>Gebiet: </translation>
    </message>
    <message id="Population_info">
        <source>Population_info</source>
        <translation>Bevölkerung</translation>
    </message>
    <message id="Soldiers">
        <source>Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message id="Scientists_info">
        <source>Scientists_info</source>
        <translation>Wissenschaftler</translation>
    </message>
    <message id="Ships_info">
        <source>Ships_info</source>
        <translation>Schiffe</translation>
    </message>
    <message id="Peasants_info">
        <source>Peasants_info</source>
        <translation>Bauern</translation>
    </message>
    <message id="GrainHarvested">
        <source>GrainHarvested</source>
        <translation>geerntetes Getreide</translation>
    </message>
    <message id="FishHarvested">
        <source>FishHarvested</source>
        <translation>gefangener Fisch</translation>
    </message>
    <message id="Sea_Terr">
        <source>Sea_Terr</source>
        <translation>Seegebiet: </translation>
    </message>
    <message id="AU_Game">
        <source>AU_Game</source>
        <translation>Torvane</translation>
    </message>
    <message id="AU_Design">
        <source>AU_Design</source>
        <translation>Spielidee und Regeln: das Torvane-Team</translation>
    </message>
    <message id="AU_Code">
        <source>AU_Code</source>
        <translation>Programmierung: das Torvane-Team</translation>
    </message>
    <message id="AU_Art">
        <source>AU_Art</source>
        <translation>Flaggen, Karten und Bilder: mit unseren eigenen Werkzeugen gezeichnet</translation>
    </message>
    <message id="AU_Music">
        <source>AU_Music</source>
        <translation>Musik und Klänge: für das Spiel komponiert</translation>
    </message>
    <message id="AU_Thanks">
        <source>AU_Thanks</source>
        <translation>Danke an alle, die uns Ideen schicken. Schreib uns:</translation>
    </message>
    <message id="RU_bd_0">
        <source>RU_bd_0</source>
        <translation>Grundlagen</translation>
    </message>
    <message id="RU_bd_1">
        <source>RU_bd_1</source>
        <translation>Bis zu zwanzig Länder teilen sich eine quadratische Karte aus Land und Meer. Du regierst eines davon.</translation>
    </message>
    <message id="RU_bd_2">
        <source>RU_bd_2</source>
        <translation>Jedes Jahr ist jedes Land einmal am Zug. Plane deinen Zug im Spielbildschirm und drücke dann die Taste für den nächsten Zug.</translation>
    </message>
    <message id="RU_bd_3">
        <source>RU_bd_3</source>
        <translation>Wenn alle Länder gezogen haben, wird das Jahr ausgewertet: Feldherren führen ihre Befehle aus, Schlachten werden geschlagen, die Forschung kommt voran und die Ernte wird eingebracht.</translation>
    </message>
    <message id="RU_bd_4">
        <source>RU_bd_4</source>
        <translation>Der Kartenreiter zeigt dein Land und deine Nachbarn, der Inforeiter die Ereignisse dieses Jahres.</translation>
    </message>
    <message id="RU_bd_5">
        <source>RU_bd_5</source>
        <translation>Ein Land, das all sein Gebiet verliert, ist vernichtet. Das Spiel endet, wenn nur ein Land übrig ist oder kein menschlicher Spieler mehr.</translation>
    </message>
    <message id="RU_bd_6">
        <source>RU_bd_6</source>
        <translation>Mehrere Spieler können ein Gerät teilen: Jeder regiert ein Land und ist der Reihe nach dran; beim Weiterreichen ist die Karte verdeckt.</translation>
    </message>
    <message id="RU_bd_7">
        <source>RU_bd_7</source>
        <translation>Speichere ein Spiel jederzeit im Spielbildschirm und lade es später im Hauptmenü.</translation>
    </message>
    <message id="RU_eco_0">
        <source>RU_eco_0</source>
        <translation>Wirtschaft</translation>
    </message>
    <message id="RU_eco_1">
        <source>RU_eco_1</source>
        <translation>Dein Volk besteht aus Bürgern, Wissenschaftlern und Soldaten. Freie Bürger bestellen die Felder und befahren das Meer.</translation>
    </message>
    <message id="RU_eco_2">
        <source>RU_eco_2</source>
        <translation>Land bringt Getreide, dein Meer bringt Fisch; bessere Landwirtschaft vergrößert beide Ernten.</translation>
    </message>
    <message id="RU_eco_3">
        <source>RU_eco_3</source>
        <translation>Nahrung lässt die Bevölkerung wachsen, bis zu der Grenze, die dein Land und deine Stadtplanung erlauben.</translation>
    </message>
    <message id="RU_eco_4">
        <source>RU_eco_4</source>
        <translation>Jedes Jahr nimmt dein Land Geld ein und bezahlt seine Wissenschaftler und Soldaten.</translation>
    </message>
    <message id="RU_eco_5">
        <source>RU_eco_5</source>
        <translation>Wenn das Geld ausgeht, desertieren Soldaten, Wissenschaftler gehen verloren und Schiffe werden verkauft.</translation>
    </message>
    <message id="RU_eco_6">
        <source>RU_eco_6</source>
        <translation>Wirb im Anwerbungsreiter Wissenschaftler und Soldaten unter deinen Bürgern an und kaufe Schiffe.</translation>
    </message>
    <message id="RU_eco_7">
        <source>RU_eco_7</source>
        <translation>Forschung im Finanzwesen erhöht deine Einnahmen. Lege eine Reserve für schlechte Jahre an.</translation>
    </message>
    <message id="RU_sci_0">
        <source>RU_sci_0</source>
        <translation>Forschung</translation>
    </message>
    <message id="RU_sci_1">
        <source>RU_sci_1</source>
        <translation>Es gibt sechs Forschungszweige: Stadtplanung, Finanzen, Demografie, Militärtechnik, Landwirtschaft und Wissenschaft.</translation>
    </message>
    <message id="RU_sci_2">
        <source>RU_sci_2</source>
        <translation>Teile einem Zweig mit seinem Schieberegler Wissenschaftler zu. Jede Stufe braucht mehr Arbeit als die vorige.</translation>
    </message>
    <message id="RU_sci_3">
        <source>RU_sci_3</source>
        <translation>Stadtplanung hebt die Bevölkerungsgrenze an, Demografie beschleunigt das Wachstum.</translation>
    </message>
    <message id="RU_sci_4">
        <source>RU_sci_4</source>
        <translation>Landwirtschaft verbessert die Ernten, Finanzen die Einnahmen.</translation>
    </message>
    <message id="RU_sci_5">
        <source>RU_sci_5</source>
        <translation>Militärtechnik macht deine Truppen im Kampf stärker.</translation>
    </message>
    <message id="RU_sci_6">
        <source>RU_sci_6</source>
        <translation>Wissenschaft macht jeden Wissenschaftler in allen Zweigen produktiver.</translation>
    </message>
    <message id="RU_sci_7">
        <source>RU_sci_7</source>
        <translation>Auch untätige Wissenschaftler wollen bezahlt werden, also gib ihnen Arbeit.</translation>
    </message>
    <message id="RU_war_0">
        <source>RU_war_0</source>
        <translation>Krieg</translation>
    </message>
    <message id="RU_war_1">
        <source>RU_war_1</source>
        <translation>Soldaten kämpfen an Land und Schiffe auf See, aber nur unter einem Feldherrn.</translation>
    </message>
    <message id="RU_war_2">
        <source>RU_war_2</source>
        <translation>Gib jedem Feldherrn Soldaten und Schiffe und einen Dauerbefehl, den er jedes Jahr ausführt.</translation>
    </message>
    <message id="RU_war_3">
        <source>RU_war_3</source>
        <translation>Angriff nimmt einem Nachbarn Land ab, Erkunden beansprucht das offene Meer vor deiner Küste.</translation>
    </message>
    <message id="RU_war_4">
        <source>RU_war_4</source>
        <translation>Verteidigen schützt deine Grenzen, Rasten stellt die Moral wieder her, Lernen steigert das Können des Feldherrn.</translation>
    </message>
    <message id="RU_war_5">
        <source>RU_war_5</source>
        <translation>Eine Schlacht entscheiden Zahl, Können, Moral und Militärtechnik.</translation>
    </message>
    <message id="RU_war_6">
        <source>RU_war_6</source>
        <translation>Befehle kosten Moral. Ein müder Feldherr kämpft schlecht, also lass ihn ab und zu rasten.</translation>
    </message>
    <message id="RU_war_7">
        <source>RU_war_7</source>
        <translation>Wer das letzte Land eines Landes erobert, vernichtet es, und die Hälfte seines Volkes geht zum Sieger über.</translation>
    </message>
    <message id="RU_tor_0">
        <source>RU_tor_0</source>
        <translation>Feldherren</translation>
    </message>
    <message id="RU_tor_1">
        <source>RU_tor_1</source>
        <translation>Feldherren wirbst du im Anwerbungsreiter an. Jeder hat Alter, Tempo, Können und Moral.</translation>
    </message>
    <message id="RU_tor_2">
        <source>RU_tor_2</source>
        <translation>Der Preis eines Feldherrn steigt mit Können und Tempo und mit der Größe der Karte.</translation>
    </message>
    <message id="RU_tor_3">
        <source>RU_tor_3</source>
        <translation>Schnellere Feldherren handeln im Jahr zuerst, und das kann einen Krieg entscheiden.</translation>
    </message>
    <message id="RU_tor_4">
        <source>RU_tor_4</source>
        <translation>Feldherren altern: Nach sechzig kann jedes Jahr ihr letztes sein.</translation>
    </message>
    <message id="RU_tor_5">
        <source>RU_tor_5</source>
        <translation>Entlasse einen Feldherrn im Feldherrenreiter, wenn du ihn nicht mehr brauchst.</translation>
    </message>
    <message id="RU_tor_6">
        <source>RU_tor_6</source>
        <translation>Ein Feldherr ohne Soldaten und Schiffe kann kein Land erobern.</translation>
    </message>
</context>
<context>
    <name>newgame</name>
    <message id="MC_Title">
        <source>MC_Title</source>
        <translation>Neue Karte</translation>
    </message>
    <message id="MC_Size">
        <source>MC_Size</source>
        <translation>Kartengröße</translation>
    </message>
    <message id="MC_Countries">
        <source>MC_Countries</source>
        <translation>Länder</translation>
    </message>
    <message id="MC_Water">
        <source>MC_Water</source>
        <translation>Meer, %</translation>
    </message>
    <message id="MC_RealMap">
        <source>MC_RealMap</source>
        <translation>Weltkarte</translation>
    </message>
    <message id="MC_Generate">
        <source>MC_Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message id="MC_AnotherMap">
        <source>MC_AnotherMap</source>
        <translation>Andere Karte</translation>
    </message>
    <message id="MC_Next">
        <source>MC_Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="MC_Generating">
        <source>MC_Generating</source>
        <translation>Die Karte wird erstellt…</translation>
    </message>
    <message id="MC_TooMuchWater">
        <source>MC_TooMuchWater</source>
        <translation>Zu viel Meer im Rahmen. Wähle einen anderen Teil der Welt.</translation>
    </message>
    <message id="CS_Title">
        <source>CS_Title</source>
        <translation>Land wählen</translation>
    </message>
    <message id="CS_PlayerChoose">
        <source>CS_PlayerChoose</source>
        <translation>Spieler %1, wähle dein Land</translation>
    </message>
    <message id="CS_RulerName">
        <source>CS_RulerName</source>
        <translation>Name des Herrschers</translation>
    </message>
    <message id="CS_Confirm">
        <source>CS_Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="CS_ChooseAnother">
        <source>CS_ChooseAnother</source>
        <translation>Anderes wählen</translation>
    </message>
    <message id="CS_NewPlayer">
        <source>CS_NewPlayer</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message id="CS_Play">
        <source>CS_Play</source>
        <translation>Spielen</translation>
    </message>
    <message id="Country_Ocupied">
        <source>Country_Ocupied</source>
        <translation>Dieses Land hat schon einen Herrscher</translation>
    </message>
    <message id="Ruler0">
        <source>Ruler0</source>
        <translation>König Aldric</translation>
    </message>
    <message id="Ruler1">
        <source>Ruler1</source>
        <translation>Königin Maren</translation>
    </message>
    <message id="Ruler2">
        <source>Ruler2</source>
        <translation>Herzog Osric</translation>
    </message>
    <message id="Ruler3">
        <source>Ruler3</source>
        <translation>Herzogin Ilsa</translation>
    </message>
    <message id="Ruler4">
        <source>Ruler4</source>
        <translation>Prinz Tavian</translation>
    </message>
    <message id="Ruler5">
        <source>Ruler5</source>
        <translation>Prinzessin Liora</translation>
    </message>
    <message id="Ruler6">
        <source>Ruler6</source>
        <translation>Baron Holt</translation>
    </message>
    <message id="Ruler7">
        <source>Ruler7</source>
        <translation>Baronin Wren</translation>
    </message>
    <message id="Ruler8">
        <source>Ruler8</source>
        <translation>Kaiser Darian</translation>
    </message>
    <message id="Ruler9">
        <source>Ruler9</source>
        <translation>Kaiserin Selene</translation>
    </message>
    <message id="Ruler10">
        <source>Ruler10</source>
        <translation>Graf Varro</translation>
    </message>
    <message id="Ruler11">
        <source>Ruler11</source>
        <translation>Gräfin Mira</translation>
    </message>
    <message id="Ruler12">
        <source>Ruler12</source>
        <translation>Regent Corvin</translation>
    </message>
    <message id="Ruler13">
        <source>Ruler13</source>
        <translation>Marschall Brandt</translation>
    </message>
    <message id="Ruler14">
        <source>Ruler14</source>
        <translation>Konsul Severin</translation>
    </message>
    <message id="Ruler15">
        <source>Ruler15</source>
        <translation>König Edmar</translation>
    </message>
    <message id="Ruler16">
        <source>Ruler16</source>
        <translation>Königin Ysolde</translation>
    </message>
    <message id="Ruler17">
        <source>Ruler17</source>
        <translation>Herzog Leopold</translation>
    </message>
    <message id="Ruler18">
        <source>Ruler18</source>
        <translation>Herzogin Adela</translation>
    </message>
    <message id="Ruler19">
        <source>Ruler19</source>
        <translation>Prinz Roderic</translation>
    </message>
    <message id="Ruler20">
        <source>Ruler20</source>
        <translation>Baron Ulric</translation>
    </message>
    <message id="Ruler21">
        <source>Ruler21</source>
        <translation>Kaiser Cassian</translation>
    </message>
    <message id="Ruler22">
        <source>Ruler22</source>
        <translation>Kaiserin Theodora</translation>
    </message>
    <message id="Ruler23">
        <source>Ruler23</source>
        <translation>Graf Anselm</translation>
    </message>
    <message id="Ruler24">
        <source>Ruler24</source>
        <translation>Gräfin Rosalind</translation>
    </message>
    <message id="Ruler25">
        <source>Ruler25</source>
        <translation>Regent Matthias</translation>
    </message>
    <message id="Ruler26">
        <source>Ruler26</source>
        <translation>Marschall Katarin</translation>
    </message>
</context>
<context>
    <name>tabs</name>
    <message id="Info_Ruler">
        <source>Info_Ruler</source>
        <translation>Herrscher: %1</translation>
    </message>
    <message id="Info_Money">
        <source>Info_Money</source>
        <translation>Geld</translation>
    </message>
    <message id="Info_Terr">
        <source>Info_Terr</source>
        <translation>Gebiet</translation>
    </message>
    <message id="Info_Sea">
        <source>Info_Sea</source>
        <translation>Meer</translation>
    </message>
    <message id="Info_Citizens">
        <source>Info_Citizens</source>
        <translation>Bürger</translation>
    </message>
    <message id="Info_Scientists">
        <source>Info_Scientists</source>
        <translation>Freie Forscher</translation>
    </message>
    <message id="Info_Soldiers">
        <source>Info_Soldiers</source>
        <translation>Freie Soldaten</translation>
    </message>
    <message id="Info_Ships">
        <source>Info_Ships</source>
        <translation>Freie Schiffe</translation>
    </message>
    <message id="Info_Warlords">
        <source>Info_Warlords</source>
        <translation>Feldherren</translation>
    </message>
    <message id="Info_Events">
        <source>Info_Events</source>
        <translation>Ereignisse des Jahres</translation>
    </message>
    <message id="Info_NoEvents">
        <source>Info_NoEvents</source>
        <translation>Dieses Jahr ist uns nichts widerfahren.</translation>
    </message>
    <message id="Scientists">
        <source>Scientists</source>
        <translation>Forscher:</translation>
    </message>
    <message id="Need_Sci">
        <source>Need_Sci</source>
        <translation>nötig</translation>
    </message>
    <message id="Sci_Effect">
        <source>Sci_Effect</source>
        <translation>Wirkung ×%1</translation>
    </message>
    <message id="Sci_Progress">
        <source>Sci_Progress</source>
        <translation>Fortschritt %1 von %2</translation>
    </message>
    <message id="Sci_OneYear">
        <source>Sci_OneYear</source>
        <translation>Ein Jahr</translation>
    </message>
    <message id="Wl_Title">
        <source>Wl_Title</source>
        <translation>Feldherren: %1</translation>
    </message>
    <message id="Wl_NoWarlords">
        <source>Wl_NoWarlords</source>
        <translation>Noch keine Feldherren. Stelle einen im Anwerben-Tab ein.</translation>
    </message>
    <message id="Wl_Choose">
        <source>Wl_Choose</source>
        <translation>Wähle einen Feldherrn aus der Liste.</translation>
    </message>
    <message id="Wl_Orders">
        <source>Wl_Orders</source>
        <translation>Befehle für %1</translation>
    </message>
    <message id="Wl_Soldiers">
        <source>Wl_Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message id="Wl_Ships">
        <source>Wl_Ships</source>
        <translation>Schiffe</translation>
    </message>
    <message id="Wl_Fire">
        <source>Wl_Fire</source>
        <translation>Entlassen</translation>
    </message>
    <message id="Wl_Stats">
        <source>Wl_Stats</source>
        <translation>Alter %1 · Können %2 · Tempo %3 · Moral %4</translation>
    </message>
    <message id="Wl_Units">
        <source>Wl_Units</source>
        <translation>Soldaten %1 · Schiffe %2</translation>
    </message>
    <message id="Hire_Money">
        <source>Hire_Money</source>
        <translation>Geld %1 · Bürger %2</translation>
    </message>
    <message id="Hire_Scientists">
        <source>Hire_Scientists</source>
        <translation>Forscher</translation>
    </message>
    <message id="Hire_Soldiers">
        <source>Hire_Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message id="Hire_Ships">
        <source>Hire_Ships</source>
        <translation>Schiffe</translation>
    </message>
    <message id="Hire_Free">
        <source>Hire_Free</source>
        <translation>Jetzt frei: %1</translation>
    </message>
    <message id="Hire_Count">
        <source>Hire_Count</source>
        <translation>%1 für %2$</translation>
    </message>
    <message id="Hire_Hire">
        <source>Hire_Hire</source>
        <translation>Anwerben</translation>
    </message>
    <message id="Hire_Dismiss">
        <source>Hire_Dismiss</source>
        <translation>Alle entlassen</translation>
    </message>
    <message id="Hire_Buy">
        <source>Hire_Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message id="Hire_Sell">
        <source>Hire_Sell</source>
        <translation>Alle verkaufen</translation>
    </message>
    <message id="Hire_Warlord">
        <source>Hire_Warlord</source>
        <translation>Neuer Feldherr</translation>
    </message>
    <message id="Hire_Age">
        <source>Hire_Age</source>
        <translation>Alter %1</translation>
    </message>
    <message id="Hire_Skill">
        <source>Hire_Skill</source>
        <translation>Können %1</translation>
    </message>
    <message id="Hire_Speed">
        <source>Hire_Speed</source>
        <translation>Tempo %1</translation>
    </message>
    <message id="Hire_Price">
        <source>Hire_Price</source>
        <translation>Preis: %1</translation>
    </message>
    <message id="_033_playerJoined">
        <source>_033_playerJoined</source>
        <translation>%1 ist dazugekommen</translation>
    </message>
    <message id="_034_playerLeave">
        <source>_034_playerLeave</source>
        <translation>%1 ist gegangen</translation>
    </message>
    <message id="rename_msg">
        <source>rename_msg</source>
        <translation>%1 heißt jetzt %2</translation>
    </message>
    <message id="game_created">
        <source>game_created</source>
        <translation>%1 hat ein neues Spiel eröffnet</translation>
    </message>
    <message id="game_not_saved">
        <source>game_not_saved</source>
        <translation>Der Dienst kann dieses Spiel nicht speichern: Hält er an, ist das Spiel verloren</translation>
    </message>
    <message id="chat_too_fast">
        <source>chat_too_fast</source>
        <translation>Zu schnell: Warte einen Moment, bevor du wieder schreibst</translation>
    </message>
    <message id="OH_Title">
        <source>OH_Title</source>
        <translation>Online spielen</translation>
    </message>
    <message id="OH_TabChat">
        <source>OH_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="OH_TabGames">
        <source>OH_TabGames</source>
        <translation>Spiele (%1)</translation>
    </message>
    <message id="OH_TabPlayers">
        <source>OH_TabPlayers</source>
        <translation>Spieler (%1)</translation>
    </message>
    <message id="OH_GameRow">
        <source>OH_GameRow</source>
        <translation>%1: %2 Länder, Karte %3, Spieler %4, Jahr %5</translation>
    </message>
    <message id="OH_NoGames">
        <source>OH_NoGames</source>
        <translation>Noch keine Spiele. Erstelle eins!</translation>
    </message>
    <message id="OH_InGame">
        <source>OH_InGame</source>
        <translation>in einem Spiel</translation>
    </message>
    <message id="OH_InHall">
        <source>OH_InHall</source>
        <translation>in der Lobby</translation>
    </message>
    <message id="OH_YourName">
        <source>OH_YourName</source>
        <translation>Dein Name: %1</translation>
    </message>
    <message id="OH_Create">
        <source>OH_Create</source>
        <translation>Erstellen</translation>
    </message>
    <message id="OH_Join">
        <source>OH_Join</source>
        <translation>Beitreten</translation>
    </message>
    <message id="OH_Connecting">
        <source>OH_Connecting</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message id="OH_ConnectionError">
        <source>OH_ConnectionError</source>
        <translation>Keine Verbindung. Geh zurück und versuch es noch einmal.</translation>
    </message>
    <message id="OC_Title">
        <source>OC_Title</source>
        <translation>Warteraum</translation>
    </message>
    <message id="OC_Players">
        <source>OC_Players</source>
        <translation>Spieler im Raum: %1</translation>
    </message>
    <message id="OC_Start">
        <source>OC_Start</source>
        <translation>Starten</translation>
    </message>
    <message id="OC_WaitHost">
        <source>OC_WaitHost</source>
        <translation>Warten auf den Gastgeber</translation>
    </message>
    <message id="OC_Connecting">
        <source>OC_Connecting</source>
        <translation>Verbindung zum Spiel…</translation>
    </message>
    <message id="OC_ConnectionError">
        <source>OC_ConnectionError</source>
        <translation>Die Verbindung zum Spiel ist fehlgeschlagen.</translation>
    </message>
    <message id="OC_Full">
        <source>OC_Full</source>
        <translation>Dieses Spiel ist voll.</translation>
    </message>
    <message id="OH_Resume">
        <source>OH_Resume</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message id="NET_Reconnecting">
        <source>NET_Reconnecting</source>
        <translation>Verbindung wird wiederhergestellt…</translation>
    </message>
    <message id="NET_CouldNotConnect">
        <source>NET_CouldNotConnect</source>
        <translation>Keine Verbindung zu %1 möglich.</translation>
    </message>
    <message id="NET_LinkLost">
        <source>NET_LinkLost</source>
        <translation>Die Verbindung zu %1 ist abgebrochen.</translation>
    </message>
    <message id="NET_Refused">
        <source>NET_Refused</source>
        <translation>Die Verbindung wurde von %1 geschlossen: %2</translation>
    </message>
    <message id="NET_FrameTooBig">
        <source>NET_FrameTooBig</source>
        <translation>Von %1 kam mehr, als das Spiel annehmen kann.</translation>
    </message>
    <message id="NET_TimedOut">
        <source>NET_TimedOut</source>
        <translation>Keine Antwort von %1.</translation>
    </message>
    <message id="NET_Leave">
        <source>NET_Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message id="NET_TheService">
        <source>NET_TheService</source>
        <translation>dem Spieldienst</translation>
    </message>
    <message id="NET_NoAnswerConnection">
        <source>NET_NoAnswerConnection</source>
        <translation>Keine Antwort von %1 auf den Verbindungsaufbau.</translation>
    </message>
    <message id="NET_NoAnswerSignIn">
        <source>NET_NoAnswerSignIn</source>
        <translation>Keine Antwort von %1 auf die Anmeldung.</translation>
    </message>
    <message id="NET_NoAnswerHall">
        <source>NET_NoAnswerHall</source>
        <translation>Keine Antwort von %1 beim Betreten der Lobby.</translation>
    </message>
    <message id="NET_NoAnswerRoom">
        <source>NET_NoAnswerRoom</source>
        <translation>Keine Antwort von %1 beim Beitritt zum Spiel.</translation>
    </message>
    <message id="NET_NoAnswerListing">
        <source>NET_NoAnswerListing</source>
        <translation>Keine Antwort von %1 mit der Liste der Spiele.</translation>
    </message>
    <message id="NET_Retry">
        <source>NET_Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="NET_BadMap">
        <source>NET_BadMap</source>
        <translation>Die Karte dieses Spiels ist nicht lesbar.</translation>
    </message>
    <message id="GS_TurnDone">
        <source>GS_TurnDone</source>
        <translation>fertig</translation>
    </message>
    <message id="GS_Away">
        <source>GS_Away</source>
        <translation>abwesend</translation>
    </message>
    <message id="GS_TurnThinking">
        <source>GS_TurnThinking</source>
        <translation>überlegt</translation>
    </message>
</context>
</TS>
