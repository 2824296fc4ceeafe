<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>base</name>
    <message id="Terr_Gain">
        <source>Terr_Gain</source>
        <translation>Il territorio è cresciuto di </translation>
    </message>
    <message id="Terr_Lost">
        <source>Terr_Lost</source>
        <translation>Abbiamo perso </translation>
    </message>
    <message id="sq_miles">
        <source>sq_miles</source>
        <translation>miglia quadrate</translation>
    </message>
    <message id="Your">
        <source>Your</source>
        <translation>Il tuo </translation>
    </message>
    <message id="Torvane">
        <source>Torvane</source>
        <translation>Comandante</translation>
    </message>
    <message id="Has_Died">
        <source>Has_Died</source>
        <translation>muore di vecchiaia</translation>
    </message>
    <message id="Pop_Grown">
        <source>Pop_Grown</source>
        <translation>La popolazione è cresciuta di %1</translation>
    </message>
    <message id="People">
        <source>People</source>
        <translation>abitanti</translation>
    </message>
    <message id="Pop_Limit">
        <source>Pop_Limit</source>
        <translation>La popolazione ha raggiunto il limite</translation>
    </message>
    <message id="Peasants_Grown">
        <source>Peasants_Grown</source>
        <translation>I contadini hanno raccolto %1</translation>
    </message>
    <message id="Tons_Grain">
        <source>Tons_Grain</source>
        <translation>tonnellate di grano</translation>
    </message>
    <message id="Worth">
        <source>Worth</source>
        <translation> del valore di </translation>
    </message>
    <message id="Peasants_Caught">
        <source>Peasants_Caught</source>
        <translation>I pescatori hanno pescato %1</translation>
    </message>
    <message id="Tons_Fish">
        <source>Tons_Fish</source>
        <translation>tonnellate di pesce</translation>
    </message>
    <message id="You_Have_Paid">
        <source>You_Have_Paid</source>
        <translation>Hai pagato </translation>
    </message>
    <message id="To_Sci">
        <source>To_Sci</source>
        <translation>agli scienziati</translation>
    </message>
    <message id="To_Sol">
        <source>To_Sol</source>
        <translation>all'esercito</translation>
    </message>
    <message id="To_Ships">
        <source>To_Ships</source>
        <translation>alla flotta</translation>
    </message>
    <message id="No_Wage">
        <source>No_Wage</source>
        <translation>Niente paga: </translation>
    </message>
    <message id="Soldiers_Deserted">
        <source>Soldiers_Deserted</source>
        <translation>soldati hanno disertato</translation>
    </message>
    <message id="Scientists_Died">
        <source>Scientists_Died</source>
        <translation>scienziati hanno lasciato il lavoro</translation>
    </message>
    <message id="No_Money_For_Ships">
        <source>No_Money_For_Ships</source>
        <translation>Niente soldi per la flotta: </translation>
    </message>
    <message id="Ships_Sold">
        <source>Ships_Sold</source>
        <translation>navi vendute</translation>
    </message>
    <message id="_103_Level">
        <source>_103_Level</source>
        <translation>livelli</translation>
    </message>
    <message id="Discovered">
        <source>Discovered</source>
        <translation>raggiunti</translation>
    </message>
    <message id="Fight_With">
        <source>Fight_With</source>
        <translation>Battaglia contro %1</translation>
    </message>
    <message id="Sea_Fight_With">
        <source>Sea_Fight_With</source>
        <translation>Battaglia navale contro %1</translation>
    </message>
    <message id="State">
        <source>State</source>
        <translation>Lo Stato di</translation>
    </message>
    <message id="Attacked_Us">
        <source>Attacked_Us</source>
        <translation>ci ha attaccati</translation>
    </message>
    <message id="Is_Destroyed">
        <source>Is_Destroyed</source>
        <translation>è stato distrutto</translation>
    </message>
    <message id="Pop_Den_sci">
        <source>Pop_Den_sci</source>
        <translation>Urbanistica</translation>
    </message>
    <message id="Fin_sci">
        <source>Fin_sci</source>
        <translation>Finanza</translation>
    </message>
    <message id="Pop_Gr_sci">
        <source>Pop_Gr_sci</source>
        <translation>Demografia</translation>
    </message>
    <message id="War_sci">
        <source>War_sci</source>
        <translation>Arte militare</translation>
    </message>
    <message id="Agri_sci">
        <source>Agri_sci</source>
        <translation>Agricoltura</translation>
    </message>
    <message id="Sci_sci">
        <source>Sci_sci</source>
        <translation>Scienza</translation>
    </message>
    <message id="Urb_Lvl">
        <source>Urb_Lvl</source>
        <translation>livelli di urbanistica</translation>
    </message>
    <message id="Demogr_Lvl">
        <source>Demogr_Lvl</source>
        <translation>livelli di demografia</translation>
    </message>
    <message id="Agri_Lvl">
        <source>Agri_Lvl</source>
        <translation>livelli di agricoltura</translation>
    </message>
    <message id="Fin_Lvl">
        <source>Fin_Lvl</source>
        <translation>livelli di finanza</translation>
    </message>
    <message id="War_Lvl">
        <source>War_Lvl</source>
        <translation>livelli di arte militare</translation>
    </message>
    <message id="Sci_Lvl">
        <source>Sci_Lvl</source>
        <translation>livelli di scienza</translation>
    </message>
    <message id="c0">
        <source>c0</source>
        <translation>Nessuno</translation>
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
        <translation>Nuova partita</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Partita online</translation>
    </message>
    <message id="MM_Load">
        <source>MM_Load</source>
        <translation>Carica partita</translation>
    </message>
    <message id="MM_Ratings">
        <source>MM_Ratings</source>
        <translation>Classifica</translation>
    </message>
    <message id="MM_Rules">
        <source>MM_Rules</source>
        <translation>Regole</translation>
    </message>
    <message id="MM_Authors">
        <source>MM_Authors</source>
        <translation>Autori</translation>
    </message>
    <message id="Music_On">
        <source>Music_On</source>
        <translation>Musica: sì</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Musica: no</translation>
    </message>
    <message id="Msg_Ok">
        <source>Msg_Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Msg_Cancel">
        <source>Msg_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="_001_rank">
        <source>_001_rank</source>
        <translation>Recluta</translation>
    </message>
</context>
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Oziare</translation>
    </message>
    <message id="Defend">
        <source>Defend</source>
        <translation>Difendere</translation>
    </message>
    <message id="Explore">
        <source>Explore</source>
        <translation>Esplorare</translation>
    </message>
    <message id="Rest">
        <source>Rest</source>
        <translation>Riposare</translation>
    </message>
    <message id="Study">
        <source>Study</source>
        <translation>Studiare</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Attaccare</translation>
    </message>
</context>
<context>
    <name>newgame</name>
    <message id="MC_Title">
        <source>MC_Title</source>
        <translation>Nuova mappa</translation>
    </message>
    <message id="MC_Size">
        <source>MC_Size</source>
        <translation>Dimensione mappa</translation>
    </message>
    <message id="MC_Countries">
        <source>MC_Countries</source>
        <translation>Paesi</translation>
    </message>
    <message id="MC_Water">
        <source>MC_Water</source>
        <translation>Mare, %</translation>
    </message>
    <message id="MC_RealMap">
        <source>MC_RealMap</source>
        <translation>Mappa del mondo</translation>
    </message>
    <message id="MC_Generate">
        <source>MC_Generate</source>
        <translation>Genera</translation>
    </message>
    <message id="MC_AnotherMap">
        <source>MC_AnotherMap</source>
        <translation>Altra mappa</translation>
    </message>
    <message id="MC_Next">
        <source>MC_Next</source>
        <translation>Avanti</translation>
    </message>
    <message id="MC_Generating">
        <source>MC_Generating</source>
        <translation>Creazione della mappa…</translation>
    </message>
    <message id="MC_TooMuchWater">
        <source>MC_TooMuchWater</source>
        <translation>Troppo mare nella cornice. Scegli un'altra parte del mondo.</translation>
    </message>
    <message id="CS_Title">
        <source>CS_Title</source>
        <translation>Scegli un paese</translation>
    </message>
    <message id="CS_PlayerChoose">
        <source>CS_PlayerChoose</source>
        <translation>Giocatore %1, scegli il tuo paese</translation>
    </message>
    <message id="CS_RulerName">
        <source>CS_RulerName</source>
        <translation>Nome del sovrano</translation>
    </message>
    <message id="CS_Confirm">
        <source>CS_Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="CS_ChooseAnother">
        <source>CS_ChooseAnother</source>
        <translation>Scegline un altro</translation>
    </message>
    <message id="CS_NewPlayer">
        <source>CS_NewPlayer</source>
        <translation>Nuovo giocatore</translation>
    </message>
    <message id="CS_Play">
        <source>CS_Play</source>
        <translation>Gioca</translation>
    </message>
    <message id="Country_Ocupied">
        <source>Country_Ocupied</source>
        <translation>Questo paese ha già un sovrano</translation>
    </message>
    <message id="Ruler0">
        <source>Ruler0</source>
        <translation>Re Aldric</translation>
    </message>
    <message id="Ruler1">
        <source>Ruler1</source>
        <translation>Regina Maren</translation>
    </message>
    <message id="Ruler2">
        <source>Ruler2</source>
        <translation>Duca Osric</translation>
    </message>
    <message id="Ruler3">
        <source>Ruler3</source>
        <translation>Duchessa Ilsa</translation>
    </message>
    <message id="Ruler4">
        <source>Ruler4</source>
        <translation>Principe Tavian</translation>
    </message>
    <message id="Ruler5">
        <source>Ruler5</source>
        <translation>Principessa Liora</translation>
    </message>
    <message id="Ruler6">
        <source>Ruler6</source>
        <translation>Barone Holt</translation>
    </message>
    <message id="Ruler7">
        <source>Ruler7</source>
        <translation>Baronessa Wren</translation>
    </message>
    <message id="Ruler8">
        <source>Ruler8</source>
        <translation>Imperatore Darian</translation>
    </message>
    <message id="Ruler9">
        <source>Ruler9</source>
        <translation>Imperatrice Selene</translation>
    </message>
    <message id="Ruler10">
        <source>Ruler10</source>
        <translation>Conte Varro</translation>
    </message>
    <message id="Ruler11">
        <source>Ruler11</source>
        <translation>Contessa Mira</translation>
    </message>
    <message id="Ruler12">
        <source>Ruler12</source>
        <translation>Reggente Corvin</translation>
    </message>
    <message id="Ruler13">
        <source>Ruler13</source>
        <translation>Maresciallo Brandt</translation>
    </message>
    <message id="Ruler14">
        <source>Ruler14</source>
        <translation>Console Severin</translation>
    </message>
    <message id="Ruler15">
        <source>Ruler15</source>
        <translation>Re Edmar</translation>
    </message>
    <message id="Ruler16">
        <source>Ruler16</source>
        <translation>Regina Ysolde</translation>
    </message>
    <message id="Ruler17">
        <source>Ruler17</source>
        <translation>Duca Leopold</translation>
    </message>
    <message id="Ruler18">
        <source>Ruler18</source>
        <translation>Duchessa Adela</translation>
    </message>
    <message id="Ruler19">
        <source>Ruler19</source>
        <translation>Principe Roderic</translation>
    </message>
    <message id="Ruler20">
        <source>Ruler20</source>
        <translation>Barone Ulric</translation>
    </message>
    <message id="Ruler21">
        <source>Ruler21</source>
        <translation>Imperatore Cassian</translation>
    </message>
    <message id="Ruler22">
        <source>Ruler22</source>
        <translation>Imperatrice Theodora</translation>
    </message>
    <message id="Ruler23">
        <source>Ruler23</source>
        <translation>Conte Anselm</translation>
    </message>
    <message id="Ruler24">
        <source>Ruler24</source>
        <translation>Contessa Rosalind</translation>
    </message>
    <message id="Ruler25">
        <source>Ruler25</source>
        <translation>Reggente Matthias</translation>
    </message>
    <message id="Ruler26">
        <source>Ruler26</source>
        <translation>Maresciallo Katarin</translation>
    </message>
</context>
</TS>
