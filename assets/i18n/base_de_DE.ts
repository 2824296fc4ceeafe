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
</context>
</TS>
