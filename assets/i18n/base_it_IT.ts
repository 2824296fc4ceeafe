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
    <name>tabs</name>
    <message id="Info_Ruler">
        <source>Info_Ruler</source>
        <translation>Sovrano: %1</translation>
    </message>
    <message id="Info_Money">
        <source>Info_Money</source>
        <translation>Denaro</translation>
    </message>
    <message id="Info_Terr">
        <source>Info_Terr</source>
        <translation>Territorio</translation>
    </message>
    <message id="Info_Sea">
        <source>Info_Sea</source>
        <translation>Mare</translation>
    </message>
    <message id="Info_Citizens">
        <source>Info_Citizens</source>
        <translation>Cittadini</translation>
    </message>
    <message id="Info_Scientists">
        <source>Info_Scientists</source>
        <translation>Scienziati liberi</translation>
    </message>
    <message id="Info_Soldiers">
        <source>Info_Soldiers</source>
        <translation>Soldati liberi</translation>
    </message>
    <message id="Info_Ships">
        <source>Info_Ships</source>
        <translation>Navi libere</translation>
    </message>
    <message id="Info_Warlords">
        <source>Info_Warlords</source>
        <translation>Comandanti</translation>
    </message>
    <message id="Info_Events">
        <source>Info_Events</source>
        <translation>Eventi dell’anno</translation>
    </message>
    <message id="Info_NoEvents">
        <source>Info_NoEvents</source>
        <translation>Quest’anno non ci è successo nulla.</translation>
    </message>
    <message id="Scientists">
        <source>Scientists</source>
        <translation>Scienziati:</translation>
    </message>
    <message id="Need_Sci">
        <source>Need_Sci</source>
        <translation>servono</translation>
    </message>
    <message id="Sci_Effect">
        <source>Sci_Effect</source>
        <translation>Effetto ×%1</translation>
    </message>
    <message id="Sci_Progress">
        <source>Sci_Progress</source>
        <translation>Progresso %1 su %2</translation>
    </message>
    <message id="Sci_OneYear">
        <source>Sci_OneYear</source>
        <translation>Un anno</translation>
    </message>
    <message id="Wl_Title">
        <source>Wl_Title</source>
        <translation>Comandanti: %1</translation>
    </message>
    <message id="Wl_NoWarlords">
        <source>Wl_NoWarlords</source>
        <translation>Ancora nessun comandante. Assumine uno nella scheda assunzioni.</translation>
    </message>
    <message id="Wl_Choose">
        <source>Wl_Choose</source>
        <translation>Scegli un comandante dall’elenco.</translation>
    </message>
    <message id="Wl_Orders">
        <source>Wl_Orders</source>
        <translation>Ordini per %1</translation>
    </message>
    <message id="Wl_Soldiers">
        <source>Wl_Soldiers</source>
        <translation>Soldati</translation>
    </message>
    <message id="Wl_Ships">
        <source>Wl_Ships</source>
        <translation>Navi</translation>
    </message>
    <message id="Wl_Fire">
        <source>Wl_Fire</source>
        <translation>Congeda</translation>
    </message>
    <message id="Wl_Stats">
        <source>Wl_Stats</source>
        <translation>Età %1 · abilità %2 · velocità %3 · morale %4</translation>
    </message>
    <message id="Wl_Units">
        <source>Wl_Units</source>
        <translation>Soldati %1 · navi %2</translation>
    </message>
    <message id="Hire_Money">
        <source>Hire_Money</source>
        <translation>Denaro %1 · cittadini %2</translation>
    </message>
    <message id="Hire_Scientists">
        <source>Hire_Scientists</source>
        <translation>Scienziati</translation>
    </message>
    <message id="Hire_Soldiers">
        <source>Hire_Soldiers</source>
        <translation>Soldati</translation>
    </message>
    <message id="Hire_Ships">
        <source>Hire_Ships</source>
        <translation>Navi</translation>
    </message>
    <message id="Hire_Free">
        <source>Hire_Free</source>
        <translation>Liberi ora: %1</translation>
    </message>
    <message id="Hire_Count">
        <source>Hire_Count</source>
        <translation>%1 per %2$</translation>
    </message>
    <message id="Hire_Hire">
        <source>Hire_Hire</source>
        <translation>Assumi</translation>
    </message>
    <message id="Hire_Dismiss">
        <source>Hire_Dismiss</source>
        <translation>Congeda tutti</translation>
    </message>
    <message id="Hire_Buy">
        <source>Hire_Buy</source>
        <translation>Compra</translation>
    </message>
    <message id="Hire_Sell">
        <source>Hire_Sell</source>
        <translation>Vendi tutte</translation>
    </message>
    <message id="Hire_Warlord">
        <source>Hire_Warlord</source>
        <translation>Nuovo comandante</translation>
    </message>
    <message id="Hire_Age">
        <source>Hire_Age</source>
        <translation>Età %1</translation>
    </message>
    <message id="Hire_Skill">
        <source>Hire_Skill</source>
        <translation>Abilità %1</translation>
    </message>
    <message id="Hire_Speed">
        <source>Hire_Speed</source>
        <translation>Velocità %1</translation>
    </message>
    <message id="Hire_Price">
        <source>Hire_Price</source>
        <translation>Prezzo: %1</translation>
    </message>
</context>
</TS>
