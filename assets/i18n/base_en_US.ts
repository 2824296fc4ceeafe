<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>base</name>
    <message id="Terr_Gain">
        <source>Terr_Gain</source>
        <translation>Our land grew by </translation>
    </message>
    <message id="Terr_Lost">
        <source>Terr_Lost</source>
        <translation>We lost </translation>
    </message>
    <message id="sq_miles">
        <source>sq_miles</source>
        <translation>sq. miles</translation>
    </message>
    <message id="Your">
        <source>Your</source>
        <translation>Your </translation>
    </message>
    <message id="Torvane">
        <source>Torvane</source>
        <translation>Commander</translation>
    </message>
    <message id="Has_Died">
        <source>Has_Died</source>
        <translation>has died of old age</translation>
    </message>
    <message id="Pop_Grown">
        <source>Pop_Grown</source>
        <translation>The population grew by %1</translation>
    </message>
    <message id="People">
        <source>People</source>
        <translation>people</translation>
    </message>
    <message id="Pop_Limit">
        <source>Pop_Limit</source>
        <translation>The population has reached its limit</translation>
    </message>
    <message id="Peasants_Grown">
        <source>Peasants_Grown</source>
        <translation>Peasants harvested %1</translation>
    </message>
    <message id="Tons_Grain">
        <source>Tons_Grain</source>
        <translation>tons of grain</translation>
    </message>
    <message id="Worth">
        <source>Worth</source>
        <translation> worth </translation>
    </message>
    <message id="Peasants_Caught">
        <source>Peasants_Caught</source>
        <translation>Fishermen caught %1</translation>
    </message>
    <message id="Tons_Fish">
        <source>Tons_Fish</source>
        <translation>tons of fish</translation>
    </message>
    <message id="You_Have_Paid">
        <source>You_Have_Paid</source>
        <translation>You have paid </translation>
    </message>
    <message id="To_Sci">
        <source>To_Sci</source>
        <translation>to the scientists</translation>
    </message>
    <message id="To_Sol">
        <source>To_Sol</source>
        <translation>to the army</translation>
    </message>
    <message id="To_Ships">
        <source>To_Ships</source>
        <translation>to the fleet</translation>
    </message>
    <message id="No_Wage">
        <source>No_Wage</source>
        <translation>No pay: </translation>
    </message>
    <message id="Soldiers_Deserted">
        <source>Soldiers_Deserted</source>
        <translation>soldiers deserted</translation>
    </message>
    <message id="Scientists_Died">
        <source>Scientists_Died</source>
        <translation>scientists left their work</translation>
    </message>
    <message id="No_Money_For_Ships">
        <source>No_Money_For_Ships</source>
        <translation>No money for the fleet: </translation>
    </message>
    <message id="Ships_Sold">
        <source>Ships_Sold</source>
        <translation>ships sold</translation>
    </message>
    <message id="_103_Level">
        <source>_103_Level</source>
        <translation>level</translation>
    </message>
    <message id="Discovered">
        <source>Discovered</source>
        <translation>reached</translation>
    </message>
    <message id="Fight_With">
        <source>Fight_With</source>
        <translation>Battle with %1</translation>
    </message>
    <message id="Sea_Fight_With">
        <source>Sea_Fight_With</source>
        <translation>Sea battle with %1</translation>
    </message>
    <message id="State">
        <source>State</source>
        <translation>The state of</translation>
    </message>
    <message id="Attacked_Us">
        <source>Attacked_Us</source>
        <translation>attacked us</translation>
    </message>
    <message id="Is_Destroyed">
        <source>Is_Destroyed</source>
        <translation>has been destroyed</translation>
    </message>
    <message id="Pop_Den_sci">
        <source>Pop_Den_sci</source>
        <translation>Urban planning</translation>
    </message>
    <message id="Fin_sci">
        <source>Fin_sci</source>
        <translation>Finance</translation>
    </message>
    <message id="Pop_Gr_sci">
        <source>Pop_Gr_sci</source>
        <translation>Demography</translation>
    </message>
    <message id="War_sci">
        <source>War_sci</source>
        <translation>Warfare</translation>
    </message>
    <message id="Agri_sci">
        <source>Agri_sci</source>
        <translation>Agriculture</translation>
    </message>
    <message id="Sci_sci">
        <source>Sci_sci</source>
        <translation>Science</translation>
    </message>
    <message id="Urb_Lvl">
        <source>Urb_Lvl</source>
        <translation>urban planning level</translation>
    </message>
    <message id="Demogr_Lvl">
        <source>Demogr_Lvl</source>
        <translation>demography level</translation>
    </message>
    <message id="Agri_Lvl">
        <source>Agri_Lvl</source>
        <translation>agriculture level</translation>
    </message>
    <message id="Fin_Lvl">
        <source>Fin_Lvl</source>
        <translation>finance level</translation>
    </message>
    <message id="War_Lvl">
        <source>War_Lvl</source>
        <translation>warfare level</translation>
    </message>
    <message id="Sci_Lvl">
        <source>Sci_Lvl</source>
        <translation>science level</translation>
    </message>
    <message id="c0">
        <source>c0</source>
        <translation>Nobody</translation>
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
        <translation>New game</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Online game</translation>
    </message>
    <message id="MM_Load">
        <source>MM_Load</source>
        <translation>Load game</translation>
    </message>
    <message id="MM_Ratings">
        <source>MM_Ratings</source>
        <translation>Ratings</translation>
    </message>
    <message id="MM_Rules">
        <source>MM_Rules</source>
        <translation>Rules</translation>
    </message>
    <message id="MM_Authors">
        <source>MM_Authors</source>
        <translation>Authors</translation>
    </message>
    <message id="Music_On">
        <source>Music_On</source>
        <translation>Music: on</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Music: off</translation>
    </message>
    <message id="Msg_Ok">
        <source>Msg_Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Msg_Cancel">
        <source>Msg_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="_001_rank">
        <source>_001_rank</source>
        <translation>Recruit</translation>
    </message>
</context>
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Dawdle</translation>
    </message>
    <message id="Defend">
        <source>Defend</source>
        <translation>Defend</translation>
    </message>
    <message id="Explore">
        <source>Explore</source>
        <translation>Explore</translation>
    </message>
    <message id="Rest">
        <source>Rest</source>
        <translation>Rest</translation>
    </message>
    <message id="Study">
        <source>Study</source>
        <translation>Study</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
</context>
<context>
    <name>tabs</name>
    <message id="Info_Ruler">
        <source>Info_Ruler</source>
        <translation>Ruler: %1</translation>
    </message>
    <message id="Info_Money">
        <source>Info_Money</source>
        <translation>Money</translation>
    </message>
    <message id="Info_Terr">
        <source>Info_Terr</source>
        <translation>Territory</translation>
    </message>
    <message id="Info_Sea">
        <source>Info_Sea</source>
        <translation>Sea</translation>
    </message>
    <message id="Info_Citizens">
        <source>Info_Citizens</source>
        <translation>Citizens</translation>
    </message>
    <message id="Info_Scientists">
        <source>Info_Scientists</source>
        <translation>Free scientists</translation>
    </message>
    <message id="Info_Soldiers">
        <source>Info_Soldiers</source>
        <translation>Free soldiers</translation>
    </message>
    <message id="Info_Ships">
        <source>Info_Ships</source>
        <translation>Free ships</translation>
    </message>
    <message id="Info_Warlords">
        <source>Info_Warlords</source>
        <translation>Commanders</translation>
    </message>
    <message id="Info_Events">
        <source>Info_Events</source>
        <translation>Events of the year</translation>
    </message>
    <message id="Info_NoEvents">
        <source>Info_NoEvents</source>
        <translation>Nothing happened to us this year.</translation>
    </message>
    <message id="Scientists">
        <source>Scientists</source>
        <translation>Scientists:</translation>
    </message>
    <message id="Need_Sci">
        <source>Need_Sci</source>
        <translation>need</translation>
    </message>
    <message id="Sci_Effect">
        <source>Sci_Effect</source>
        <translation>Effect ×%1</translation>
    </message>
    <message id="Sci_Progress">
        <source>Sci_Progress</source>
        <translation>Progress %1 of %2</translation>
    </message>
    <message id="Sci_OneYear">
        <source>Sci_OneYear</source>
        <translation>One year</translation>
    </message>
    <message id="Wl_Title">
        <source>Wl_Title</source>
        <translation>Commanders: %1</translation>
    </message>
    <message id="Wl_NoWarlords">
        <source>Wl_NoWarlords</source>
        <translation>No commanders yet. Hire one on the hiring tab.</translation>
    </message>
    <message id="Wl_Choose">
        <source>Wl_Choose</source>
        <translation>Choose a commander from the list.</translation>
    </message>
    <message id="Wl_Orders">
        <source>Wl_Orders</source>
        <translation>Orders for %1</translation>
    </message>
    <message id="Wl_Soldiers">
        <source>Wl_Soldiers</source>
        <translation>Soldiers</translation>
    </message>
    <message id="Wl_Ships">
        <source>Wl_Ships</source>
        <translation>Ships</translation>
    </message>
    <message id="Wl_Fire">
        <source>Wl_Fire</source>
        <translation>Dismiss</translation>
    </message>
    <message id="Wl_Stats">
        <source>Wl_Stats</source>
        <translation>Age %1 · skill %2 · speed %3 · morale %4</translation>
    </message>
    <message id="Wl_Units">
        <source>Wl_Units</source>
        <translation>Soldiers %1 · ships %2</translation>
    </message>
    <message id="Hire_Money">
        <source>Hire_Money</source>
        <translation>Money %1 · citizens %2</translation>
    </message>
    <message id="Hire_Scientists">
        <source>Hire_Scientists</source>
        <translation>Scientists</translation>
    </message>
    <message id="Hire_Soldiers">
        <source>Hire_Soldiers</source>
        <translation>Soldiers</translation>
    </message>
    <message id="Hire_Ships">
        <source>Hire_Ships</source>
        <translation>Ships</translation>
    </message>
    <message id="Hire_Free">
        <source>Hire_Free</source>
        <translation>Free now: %1</translation>
    </message>
    <message id="Hire_Count">
        <source>Hire_Count</source>
        <translation>%1 for %2$</translation>
    </message>
    <message id="Hire_Hire">
        <source>Hire_Hire</source>
        <translation>Hire</translation>
    </message>
    <message id="Hire_Dismiss">
        <source>Hire_Dismiss</source>
        <translation>Dismiss all</translation>
    </message>
    <message id="Hire_Buy">
        <source>Hire_Buy</source>
        <translation>Buy</translation>
    </message>
    <message id="Hire_Sell">
        <source>Hire_Sell</source>
        <translation>Sell all</translation>
    </message>
    <message id="Hire_Warlord">
        <source>Hire_Warlord</source>
        <translation>New commander</translation>
    </message>
    <message id="Hire_Age">
        <source>Hire_Age</source>
        <translation>Age %1</translation>
    </message>
    <message id="Hire_Skill">
        <source>Hire_Skill</source>
        <translation>Skill %1</translation>
    </message>
    <message id="Hire_Speed">
        <source>Hire_Speed</source>
        <translation>Speed %1</translation>
    </message>
    <message id="Hire_Price">
        <source>Hire_Price</source>
        <translation>Price: %1</translation>
    </message>
</context>
</TS>
