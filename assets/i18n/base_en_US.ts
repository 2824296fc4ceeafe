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
    <name>game</name>
    <message id="GS_TabMap">
        <source>GS_TabMap</source>
        <translation>Map</translation>
    </message>
    <message id="GS_TabMapWarlords">
        <source>GS_TabMapWarlords</source>
        <translation>Map &amp; army</translation>
    </message>
    <message id="GS_TabInfo">
        <source>GS_TabInfo</source>
        <translation>News</translation>
    </message>
    <message id="GS_TabInfoHiring">
        <source>GS_TabInfoHiring</source>
        <translation>News &amp; hiring</translation>
    </message>
    <message id="GS_TabHiring">
        <source>GS_TabHiring</source>
        <translation>Hire</translation>
    </message>
    <message id="GS_TabScience">
        <source>GS_TabScience</source>
        <translation>Science</translation>
    </message>
    <message id="GS_TabWarlords">
        <source>GS_TabWarlords</source>
        <translation>Army</translation>
    </message>
    <message id="GS_TabChat">
        <source>GS_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="GS_Year">
        <source>GS_Year</source>
        <translation>Year %1</translation>
    </message>
    <message id="GS_NextTurn">
        <source>GS_NextTurn</source>
        <translation>Next turn</translation>
    </message>
    <message id="GS_ConnectionLost">
        <source>GS_ConnectionLost</source>
        <translation>The connection to the game was lost.</translation>
    </message>
    <message id="GS_Leave">
        <source>GS_Leave</source>
        <translation>Leave game</translation>
    </message>
    <message id="GS_Save">
        <source>GS_Save</source>
        <translation>Save game</translation>
    </message>
    <message id="GS_Waiting">
        <source>GS_Waiting</source>
        <translation>Waiting for the other players…</translation>
    </message>
    <message id="GS_ForceTurn">
        <source>GS_ForceTurn</source>
        <translation>Force turn</translation>
    </message>
    <message id="GS_NextPlayer">
        <source>GS_NextPlayer</source>
        <translation>Pass the device to the next ruler</translation>
    </message>
    <message id="GS_Ready">
        <source>GS_Ready</source>
        <translation>I'm ready</translation>
    </message>
</context>
<context>
    <name>after</name>
    <message id="SL_LoadTitle">
        <source>SL_LoadTitle</source>
        <translation>Load game</translation>
    </message>
    <message id="SL_SaveTitle">
        <source>SL_SaveTitle</source>
        <translation>Save game</translation>
    </message>
    <message id="SL_Save">
        <source>SL_Save</source>
        <translation>Save</translation>
    </message>
    <message id="SL_Load">
        <source>SL_Load</source>
        <translation>Load</translation>
    </message>
    <message id="SL_Delete">
        <source>SL_Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="SL_NameHint">
        <source>SL_NameHint</source>
        <translation>Name of the save</translation>
    </message>
    <message id="SL_NoSaves">
        <source>SL_NoSaves</source>
        <translation>No saved games yet.</translation>
    </message>
    <message id="SL_Detail">
        <source>SL_Detail</source>
        <translation>Year %1 · %2 countries · map %3</translation>
    </message>
    <message id="Cant_Save">
        <source>Cant_Save</source>
        <translation>The game could not be saved. Please try again.</translation>
    </message>
    <message id="Cant_Delete">
        <source>Cant_Delete</source>
        <translation>The saved game could not be deleted.</translation>
    </message>
    <message id="Cant_Load">
        <source>Cant_Load</source>
        <translation>This saved game is damaged and cannot be loaded.</translation>
    </message>
    <message id="GO_Victory">
        <source>GO_Victory</source>
        <translation>Victory!</translation>
    </message>
    <message id="GO_Defeat">
        <source>GO_Defeat</source>
        <translation>Defeat</translation>
    </message>
    <message id="GO_VictoryText">
        <source>GO_VictoryText</source>
        <translation>Your rivals have fallen and the map answers to you. The chronicles will remember this reign. Look back over the years of your conquest on the replay, then see how your country grew.</translation>
    </message>
    <message id="GO_DefeatText">
        <source>GO_DefeatText</source>
        <translation>Your country has fallen. Its land is divided among the victors and its people serve new rulers. Look back at how it happened, year by year.</translation>
    </message>
    <message id="GO_Next">
        <source>GO_Next</source>
        <translation>Continue</translation>
    </message>
    <message id="Scores">
        <source>Scores</source>
        <translation>Score: </translation>
    </message>
    <message id="RT_Title">
        <source>RT_Title</source>
        <translation>Ratings</translation>
    </message>
    <message id="RT_Year">
        <source>RT_Year</source>
        <translation>Year %1</translation>
    </message>
    <message id="RT_Map">
        <source>RT_Map</source>
        <translation>Map %1, %2 countries</translation>
    </message>
    <message id="RT_Kills">
        <source>RT_Kills</source>
        <translation>Destroyed: %1</translation>
    </message>
    <message id="ST_Change">
        <source>ST_Change</source>
        <translation>Change</translation>
    </message>
    <message id="ST_NoStats">
        <source>ST_NoStats</source>
        <translation>This game kept no statistics.</translation>
    </message>
    <message id="ST_Choose">
        <source>ST_Choose</source>
        <translation>Statistics</translation>
    </message>
    <message id="Territory">
        <source>Territory</source>
        <translation>territory: </translation>
    </message>
    <message id="Population_info">
        <source>Population_info</source>
        <translation>population</translation>
    </message>
    <message id="Soldiers">
        <source>Soldiers</source>
        <translation>soldiers</translation>
    </message>
    <message id="Scientists_info">
        <source>Scientists_info</source>
        <translation>scientists</translation>
    </message>
    <message id="Ships_info">
        <source>Ships_info</source>
        <translation>ships</translation>
    </message>
    <message id="Peasants_info">
        <source>Peasants_info</source>
        <translation>peasants</translation>
    </message>
    <message id="GrainHarvested">
        <source>GrainHarvested</source>
        <translation>grain harvested</translation>
    </message>
    <message id="FishHarvested">
        <source>FishHarvested</source>
        <translation>fish caught</translation>
    </message>
    <message id="Sea_Terr">
        <source>Sea_Terr</source>
        <translation>sea territory: </translation>
    </message>
    <message id="AU_Game">
        <source>AU_Game</source>
        <translation>Torvane</translation>
    </message>
    <message id="AU_Design">
        <source>AU_Design</source>
        <translation>Game design and rules: the Torvane team</translation>
    </message>
    <message id="AU_Code">
        <source>AU_Code</source>
        <translation>Programming: the Torvane team</translation>
    </message>
    <message id="AU_Art">
        <source>AU_Art</source>
        <translation>Flags, maps and pictures: drawn by our own tools</translation>
    </message>
    <message id="AU_Music">
        <source>AU_Music</source>
        <translation>Music and sounds: composed for the game</translation>
    </message>
    <message id="AU_Thanks">
        <source>AU_Thanks</source>
        <translation>Thanks to every player who sends us ideas. Write to us:</translation>
    </message>
    <message id="RU_bd_0">
        <source>RU_bd_0</source>
        <translation>The basics</translation>
    </message>
    <message id="RU_bd_1">
        <source>RU_bd_1</source>
        <translation>Up to twenty countries share a square map of land and sea. You rule one of them.</translation>
    </message>
    <message id="RU_bd_2">
        <source>RU_bd_2</source>
        <translation>Each year every country takes one turn. Plan yours on the game screen, then press the next-turn button.</translation>
    </message>
    <message id="RU_bd_3">
        <source>RU_bd_3</source>
        <translation>When every country has moved, the year is resolved: commanders carry out their orders, battles are fought, research advances and the harvest comes in.</translation>
    </message>
    <message id="RU_bd_4">
        <source>RU_bd_4</source>
        <translation>The map tab shows your land and your neighbours; the info tab lists what happened this year.</translation>
    </message>
    <message id="RU_bd_5">
        <source>RU_bd_5</source>
        <translation>A country that loses all its land is destroyed. The game ends when one country is left, or when no human player is left.</translation>
    </message>
    <message id="RU_bd_6">
        <source>RU_bd_6</source>
        <translation>Several players can share one device: each rules a country and plays in turn, and the map is hidden while the device changes hands.</translation>
    </message>
    <message id="RU_bd_7">
        <source>RU_bd_7</source>
        <translation>Save a game at any time from the game screen and load it later from the main menu.</translation>
    </message>
    <message id="RU_eco_0">
        <source>RU_eco_0</source>
        <translation>Economy</translation>
    </message>
    <message id="RU_eco_1">
        <source>RU_eco_1</source>
        <translation>Your people are citizens, scientists and soldiers. Free citizens work the fields and the sea.</translation>
    </message>
    <message id="RU_eco_2">
        <source>RU_eco_2</source>
        <translation>Land gives grain and your sea gives fish; better agriculture makes both harvests larger.</translation>
    </message>
    <message id="RU_eco_3">
        <source>RU_eco_3</source>
        <translation>Food lets the population grow up to the limit that your land and urban planning allow.</translation>
    </message>
    <message id="RU_eco_4">
        <source>RU_eco_4</source>
        <translation>Every year your country earns money and pays its scientists and soldiers.</translation>
    </message>
    <message id="RU_eco_5">
        <source>RU_eco_5</source>
        <translation>When the money runs out, soldiers desert, scientists are lost and ships are sold.</translation>
    </message>
    <message id="RU_eco_6">
        <source>RU_eco_6</source>
        <translation>Hire scientists and soldiers from your citizens, and buy ships, on the hiring tab.</translation>
    </message>
    <message id="RU_eco_7">
        <source>RU_eco_7</source>
        <translation>Research in finance raises your income. Keep a reserve for bad years.</translation>
    </message>
    <message id="RU_sci_0">
        <source>RU_sci_0</source>
        <translation>Research</translation>
    </message>
    <message id="RU_sci_1">
        <source>RU_sci_1</source>
        <translation>There are six branches of research: urban planning, finance, demography, military technology, agriculture and science.</translation>
    </message>
    <message id="RU_sci_2">
        <source>RU_sci_2</source>
        <translation>Assign scientists to a branch with its slider. Each level needs more work than the one before.</translation>
    </message>
    <message id="RU_sci_3">
        <source>RU_sci_3</source>
        <translation>Urban planning raises the population limit; demography speeds up its growth.</translation>
    </message>
    <message id="RU_sci_4">
        <source>RU_sci_4</source>
        <translation>Agriculture improves the harvests; finance improves the income.</translation>
    </message>
    <message id="RU_sci_5">
        <source>RU_sci_5</source>
        <translation>Military technology makes your troops stronger in battle.</translation>
    </message>
    <message id="RU_sci_6">
        <source>RU_sci_6</source>
        <translation>Science makes every scientist more productive in all branches.</translation>
    </message>
    <message id="RU_sci_7">
        <source>RU_sci_7</source>
        <translation>Idle scientists still draw a wage, so put them to work.</translation>
    </message>
    <message id="RU_war_0">
        <source>RU_war_0</source>
        <translation>War</translation>
    </message>
    <message id="RU_war_1">
        <source>RU_war_1</source>
        <translation>Soldiers fight on land and ships at sea, but only under a commander.</translation>
    </message>
    <message id="RU_war_2">
        <source>RU_war_2</source>
        <translation>Give each commander soldiers and ships, and a standing order that he carries out every year.</translation>
    </message>
    <message id="RU_war_3">
        <source>RU_war_3</source>
        <translation>Attack takes land from a neighbour; explore claims the open sea along your coast.</translation>
    </message>
    <message id="RU_war_4">
        <source>RU_war_4</source>
        <translation>Defend guards your borders; rest restores morale; study raises the commander's skill.</translation>
    </message>
    <message id="RU_war_5">
        <source>RU_war_5</source>
        <translation>A battle is decided by numbers, skill, morale and military technology.</translation>
    </message>
    <message id="RU_war_6">
        <source>RU_war_6</source>
        <translation>Orders cost morale. A tired commander fights badly, so let him rest from time to time.</translation>
    </message>
    <message id="RU_war_7">
        <source>RU_war_7</source>
        <translation>Whoever takes the last land of a country destroys it, and half of its people join the victor.</translation>
    </message>
    <message id="RU_tor_0">
        <source>RU_tor_0</source>
        <translation>Commanders</translation>
    </message>
    <message id="RU_tor_1">
        <source>RU_tor_1</source>
        <translation>Commanders are hired on the hiring tab. Each has an age, a speed, a skill and morale.</translation>
    </message>
    <message id="RU_tor_2">
        <source>RU_tor_2</source>
        <translation>A commander's price grows with his skill and speed, and with the size of the map.</translation>
    </message>
    <message id="RU_tor_3">
        <source>RU_tor_3</source>
        <translation>Faster commanders act first in the year, and that can decide a war.</translation>
    </message>
    <message id="RU_tor_4">
        <source>RU_tor_4</source>
        <translation>Commanders grow old: after sixty, any year may be their last.</translation>
    </message>
    <message id="RU_tor_5">
        <source>RU_tor_5</source>
        <translation>Dismiss a commander on the commanders tab when you no longer need him.</translation>
    </message>
    <message id="RU_tor_6">
        <source>RU_tor_6</source>
        <translation>A commander without soldiers or ships cannot take any land.</translation>
    </message>
</context>
<context>
    <name>newgame</name>
    <message id="MC_Title">
        <source>MC_Title</source>
        <translation>New map</translation>
    </message>
    <message id="MC_Size">
        <source>MC_Size</source>
        <translation>Map size</translation>
    </message>
    <message id="MC_Countries">
        <source>MC_Countries</source>
        <translation>Countries</translation>
    </message>
    <message id="MC_Water">
        <source>MC_Water</source>
        <translation>Sea, %</translation>
    </message>
    <message id="MC_RealMap">
        <source>MC_RealMap</source>
        <translation>World map</translation>
    </message>
    <message id="MC_Generate">
        <source>MC_Generate</source>
        <translation>Generate</translation>
    </message>
    <message id="MC_AnotherMap">
        <source>MC_AnotherMap</source>
        <translation>Another map</translation>
    </message>
    <message id="MC_Next">
        <source>MC_Next</source>
        <translation>Next</translation>
    </message>
    <message id="MC_Generating">
        <source>MC_Generating</source>
        <translation>Making the map…</translation>
    </message>
    <message id="MC_TooMuchWater">
        <source>MC_TooMuchWater</source>
        <translation>Too much sea in the frame. Choose another part of the world.</translation>
    </message>
    <message id="CS_Title">
        <source>CS_Title</source>
        <translation>Choose a country</translation>
    </message>
    <message id="CS_PlayerChoose">
        <source>CS_PlayerChoose</source>
        <translation>Player %1, choose your country</translation>
    </message>
    <message id="CS_RulerName">
        <source>CS_RulerName</source>
        <translation>Ruler's name</translation>
    </message>
    <message id="CS_Confirm">
        <source>CS_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="CS_ChooseAnother">
        <source>CS_ChooseAnother</source>
        <translation>Choose another</translation>
    </message>
    <message id="CS_NewPlayer">
        <source>CS_NewPlayer</source>
        <translation>New player</translation>
    </message>
    <message id="CS_Play">
        <source>CS_Play</source>
        <translation>Play</translation>
    </message>
    <message id="Country_Ocupied">
        <source>Country_Ocupied</source>
        <translation>This country already has a ruler</translation>
    </message>
    <message id="Ruler0">
        <source>Ruler0</source>
        <translation>King Aldric</translation>
    </message>
    <message id="Ruler1">
        <source>Ruler1</source>
        <translation>Queen Maren</translation>
    </message>
    <message id="Ruler2">
        <source>Ruler2</source>
        <translation>Duke Osric</translation>
    </message>
    <message id="Ruler3">
        <source>Ruler3</source>
        <translation>Duchess Ilsa</translation>
    </message>
    <message id="Ruler4">
        <source>Ruler4</source>
        <translation>Prince Tavian</translation>
    </message>
    <message id="Ruler5">
        <source>Ruler5</source>
        <translation>Princess Liora</translation>
    </message>
    <message id="Ruler6">
        <source>Ruler6</source>
        <translation>Baron Holt</translation>
    </message>
    <message id="Ruler7">
        <source>Ruler7</source>
        <translation>Baroness Wren</translation>
    </message>
    <message id="Ruler8">
        <source>Ruler8</source>
        <translation>Emperor Darian</translation>
    </message>
    <message id="Ruler9">
        <source>Ruler9</source>
        <translation>Empress Selene</translation>
    </message>
    <message id="Ruler10">
        <source>Ruler10</source>
        <translation>Count Varro</translation>
    </message>
    <message id="Ruler11">
        <source>Ruler11</source>
        <translation>Countess Mira</translation>
    </message>
    <message id="Ruler12">
        <source>Ruler12</source>
        <translation>Regent Corvin</translation>
    </message>
    <message id="Ruler13">
        <source>Ruler13</source>
        <translation>Marshal Brandt</translation>
    </message>
    <message id="Ruler14">
        <source>Ruler14</source>
        <translation>Consul Severin</translation>
    </message>
    <message id="Ruler15">
        <source>Ruler15</source>
        <translation>King Edmar</translation>
    </message>
    <message id="Ruler16">
        <source>Ruler16</source>
        <translation>Queen Ysolde</translation>
    </message>
    <message id="Ruler17">
        <source>Ruler17</source>
        <translation>Duke Leopold</translation>
    </message>
    <message id="Ruler18">
        <source>Ruler18</source>
        <translation>Duchess Adela</translation>
    </message>
    <message id="Ruler19">
        <source>Ruler19</source>
        <translation>Prince Roderic</translation>
    </message>
    <message id="Ruler20">
        <source>Ruler20</source>
        <translation>Baron Ulric</translation>
    </message>
    <message id="Ruler21">
        <source>Ruler21</source>
        <translation>Emperor Cassian</translation>
    </message>
    <message id="Ruler22">
        <source>Ruler22</source>
        <translation>Empress Theodora</translation>
    </message>
    <message id="Ruler23">
        <source>Ruler23</source>
        <translation>Count Anselm</translation>
    </message>
    <message id="Ruler24">
        <source>Ruler24</source>
        <translation>Countess Rosalind</translation>
    </message>
    <message id="Ruler25">
        <source>Ruler25</source>
        <translation>Regent Matthias</translation>
    </message>
    <message id="Ruler26">
        <source>Ruler26</source>
        <translation>Marshal Katarin</translation>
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
    <message id="_033_playerJoined">
        <source>_033_playerJoined</source>
        <translation>%1 has joined</translation>
    </message>
    <message id="_034_playerLeave">
        <source>_034_playerLeave</source>
        <translation>%1 has left</translation>
    </message>
    <message id="rename_msg">
        <source>rename_msg</source>
        <translation>%1 is now called %2</translation>
    </message>
    <message id="game_created">
        <source>game_created</source>
        <translation>%1 has created a new game</translation>
    </message>
    <message id="game_not_saved">
        <source>game_not_saved</source>
        <translation>The service cannot save this game: if it stops, the game is lost</translation>
    </message>
    <message id="chat_too_fast">
        <source>chat_too_fast</source>
        <translation>Too fast: wait a moment before you write again</translation>
    </message>
    <message id="OH_Title">
        <source>OH_Title</source>
        <translation>Online play</translation>
    </message>
    <message id="OH_TabChat">
        <source>OH_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="OH_TabGames">
        <source>OH_TabGames</source>
        <translation>Games (%1)</translation>
    </message>
    <message id="OH_TabPlayers">
        <source>OH_TabPlayers</source>
        <translation>Players (%1)</translation>
    </message>
    <message id="OH_GameRow">
        <source>OH_GameRow</source>
        <translation>%1: %2 countries, map %3, players %4, year %5</translation>
    </message>
    <message id="OH_NoGames">
        <source>OH_NoGames</source>
        <translation>No games yet. Create one!</translation>
    </message>
    <message id="OH_InGame">
        <source>OH_InGame</source>
        <translation>in a game</translation>
    </message>
    <message id="OH_InHall">
        <source>OH_InHall</source>
        <translation>in the lobby</translation>
    </message>
    <message id="OH_YourName">
        <source>OH_YourName</source>
        <translation>Your name: %1</translation>
    </message>
    <message id="OH_Create">
        <source>OH_Create</source>
        <translation>Create</translation>
    </message>
    <message id="OH_Join">
        <source>OH_Join</source>
        <translation>Join</translation>
    </message>
    <message id="OH_Connecting">
        <source>OH_Connecting</source>
        <translation>Connecting…</translation>
    </message>
    <message id="OH_ConnectionError">
        <source>OH_ConnectionError</source>
        <translation>Could not connect. Go back and try again.</translation>
    </message>
    <message id="OC_Title">
        <source>OC_Title</source>
        <translation>Waiting room</translation>
    </message>
    <message id="OC_Players">
        <source>OC_Players</source>
        <translation>Players in the room: %1</translation>
    </message>
    <message id="OC_Start">
        <source>OC_Start</source>
        <translation>Start</translation>
    </message>
    <message id="OC_WaitHost">
        <source>OC_WaitHost</source>
        <translation>Waiting for the host</translation>
    </message>
    <message id="OC_Connecting">
        <source>OC_Connecting</source>
        <translation>Connecting to the game…</translation>
    </message>
    <message id="OC_ConnectionError">
        <source>OC_ConnectionError</source>
        <translation>The connection to the game failed.</translation>
    </message>
    <message id="OC_Full">
        <source>OC_Full</source>
        <translation>This game is full.</translation>
    </message>
    <message id="OH_Resume">
        <source>OH_Resume</source>
        <translation>Resume your game</translation>
    </message>
    <message id="NET_Reconnecting">
        <source>NET_Reconnecting</source>
        <translation>Reconnecting…</translation>
    </message>
    <message id="NET_CouldNotConnect">
        <source>NET_CouldNotConnect</source>
        <translation>Could not connect to %1.</translation>
    </message>
    <message id="NET_LinkLost">
        <source>NET_LinkLost</source>
        <translation>The connection to %1 was lost.</translation>
    </message>
    <message id="NET_Refused">
        <source>NET_Refused</source>
        <translation>The connection was closed by %1: %2</translation>
    </message>
    <message id="NET_FrameTooBig">
        <source>NET_FrameTooBig</source>
        <translation>Too much came at once from %1: more than the game can take.</translation>
    </message>
    <message id="NET_TimedOut">
        <source>NET_TimedOut</source>
        <translation>No answer from %1.</translation>
    </message>
    <message id="NET_Leave">
        <source>NET_Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="NET_TheService">
        <source>NET_TheService</source>
        <translation>the game service</translation>
    </message>
    <message id="NET_NoAnswerConnection">
        <source>NET_NoAnswerConnection</source>
        <translation>No answer from %1 to the connection.</translation>
    </message>
    <message id="NET_NoAnswerSignIn">
        <source>NET_NoAnswerSignIn</source>
        <translation>No answer from %1 to the sign-in.</translation>
    </message>
    <message id="NET_NoAnswerHall">
        <source>NET_NoAnswerHall</source>
        <translation>No answer from %1 to entering the lobby.</translation>
    </message>
    <message id="NET_NoAnswerRoom">
        <source>NET_NoAnswerRoom</source>
        <translation>No answer from %1 to joining the game.</translation>
    </message>
    <message id="NET_NoAnswerListing">
        <source>NET_NoAnswerListing</source>
        <translation>No answer from %1 with the list of games.</translation>
    </message>
    <message id="NET_Retry">
        <source>NET_Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="NET_BadMap">
        <source>NET_BadMap</source>
        <translation>The map of this game could not be read.</translation>
    </message>
    <message id="GS_TurnDone">
        <source>GS_TurnDone</source>
        <translation>done</translation>
    </message>
    <message id="GS_Away">
        <source>GS_Away</source>
        <translation>away</translation>
    </message>
    <message id="GS_TurnThinking">
        <source>GS_TurnThinking</source>
        <translation>thinking</translation>
    </message>
</context>
</TS>
