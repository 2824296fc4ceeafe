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
</TS>
