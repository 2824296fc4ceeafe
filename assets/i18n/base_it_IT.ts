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
    <name>game</name>
    <message id="GS_TabMap">
        <source>GS_TabMap</source>
        <translation>Mappa</translation>
    </message>
    <message id="GS_TabMapWarlords">
        <source>GS_TabMapWarlords</source>
        <translation>Mappa e esercito</translation>
    </message>
    <message id="GS_TabInfo">
        <source>GS_TabInfo</source>
        <translation>Notizie</translation>
    </message>
    <message id="GS_TabInfoHiring">
        <source>GS_TabInfoHiring</source>
        <translation>Notizie e reclute</translation>
    </message>
    <message id="GS_TabHiring">
        <source>GS_TabHiring</source>
        <translation>Reclute</translation>
    </message>
    <message id="GS_TabScience">
        <source>GS_TabScience</source>
        <translation>Scienza</translation>
    </message>
    <message id="GS_TabWarlords">
        <source>GS_TabWarlords</source>
        <translation>Esercito</translation>
    </message>
    <message id="GS_TabChat">
        <source>GS_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="GS_Year">
        <source>GS_Year</source>
        <translation>Anno %1</translation>
    </message>
    <message id="GS_NextTurn">
        <source>GS_NextTurn</source>
        <translation>Avanti</translation>
    </message>
    <message id="GS_ConnectionLost">
        <source>GS_ConnectionLost</source>
        <translation>La connessione alla partita è stata persa.</translation>
    </message>
    <message id="GS_Leave">
        <source>GS_Leave</source>
        <translation>Esci dalla partita</translation>
    </message>
    <message id="GS_Save">
        <source>GS_Save</source>
        <translation>Salva partita</translation>
    </message>
    <message id="GS_Waiting">
        <source>GS_Waiting</source>
        <translation>In attesa degli altri giocatori…</translation>
    </message>
    <message id="GS_ForceTurn">
        <source>GS_ForceTurn</source>
        <translation>Forza il turno</translation>
    </message>
    <message id="GS_NextPlayer">
        <source>GS_NextPlayer</source>
        <translation>Passa il dispositivo al prossimo sovrano</translation>
    </message>
    <message id="GS_Ready">
        <source>GS_Ready</source>
        <translation>Sono pronto</translation>
    </message>
</context>
<context>
    <name>after</name>
    <message id="SL_LoadTitle">
        <source>SL_LoadTitle</source>
        <translation>Carica partita</translation>
    </message>
    <message id="SL_SaveTitle">
        <source>SL_SaveTitle</source>
        <translation>Salva partita</translation>
    </message>
    <message id="SL_Save">
        <source>SL_Save</source>
        <translation>Salva</translation>
    </message>
    <message id="SL_Load">
        <source>SL_Load</source>
        <translation>Carica</translation>
    </message>
    <message id="SL_Delete">
        <source>SL_Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="SL_NameHint">
        <source>SL_NameHint</source>
        <translation>Nome del salvataggio</translation>
    </message>
    <message id="SL_NoSaves">
        <source>SL_NoSaves</source>
        <translation>Nessuna partita salvata.</translation>
    </message>
    <message id="SL_Detail">
        <source>SL_Detail</source>
        <translation>Anno %1 · %2 paesi · mappa %3</translation>
    </message>
    <message id="Cant_Save">
        <source>Cant_Save</source>
        <translation>Impossibile salvare la partita. Riprova.</translation>
    </message>
    <message id="Cant_Delete">
        <source>Cant_Delete</source>
        <translation>Impossibile eliminare la partita salvata.</translation>
    </message>
    <message id="Cant_Load">
        <source>Cant_Load</source>
        <translation>Questo salvataggio è danneggiato e non può essere caricato.</translation>
    </message>
    <message id="GO_Victory">
        <source>GO_Victory</source>
        <translation>Vittoria!</translation>
    </message>
    <message id="GO_Defeat">
        <source>GO_Defeat</source>
        <translation>Sconfitta</translation>
    </message>
    <message id="GO_VictoryText">
        <source>GO_VictoryText</source>
        <translation>I tuoi rivali sono caduti e la mappa ti obbedisce. Le cronache ricorderanno questo regno. Rivedi gli anni della tua conquista, poi guarda come è cresciuto il tuo paese.</translation>
    </message>
    <message id="GO_DefeatText">
        <source>GO_DefeatText</source>
        <translation>Il tuo paese è caduto. Le sue terre sono divise tra i vincitori e il suo popolo serve nuovi sovrani. Guarda come è successo, anno dopo anno.</translation>
    </message>
    <message id="GO_Next">
        <source>GO_Next</source>
        <translation>Continua</translation>
    </message>
    <message id="Scores">
        <source>Scores</source>
        <translation>Punteggio: </translation>
    </message>
    <message id="RT_Title">
        <source>RT_Title</source>
        <translation>Classifica</translation>
    </message>
    <message id="RT_Year">
        <source>RT_Year</source>
        <translation>Anno %1</translation>
    </message>
    <message id="RT_Map">
        <source>RT_Map</source>
        <translation>Mappa %1, %2 paesi</translation>
    </message>
    <message id="RT_Kills">
        <source>RT_Kills</source>
        <translation>Distrutti: %1</translation>
    </message>
    <message id="ST_Change">
        <source>ST_Change</source>
        <translation>Cambia</translation>
    </message>
    <message id="ST_NoStats">
        <source>ST_NoStats</source>
        <translation>Questa partita non ha registrato statistiche.</translation>
    </message>
    <message id="ST_Choose">
        <source>ST_Choose</source>
        <translation>Statistiche</translation>
    </message>
    <message id="Territory">
        <source>Territory</source>
        <translation>territorio: </translation>
    </message>
    <message id="Population_info">
        <source>Population_info</source>
        <translation>popolazione</translation>
    </message>
    <message id="Soldiers">
        <source>Soldiers</source>
        <translation>soldati</translation>
    </message>
    <message id="Scientists_info">
        <source>Scientists_info</source>
        <translation>scienziati</translation>
    </message>
    <message id="Ships_info">
        <source>Ships_info</source>
        <translation>navi</translation>
    </message>
    <message id="Peasants_info">
        <source>Peasants_info</source>
        <translation>contadini</translation>
    </message>
    <message id="GrainHarvested">
        <source>GrainHarvested</source>
        <translation>grano raccolto</translation>
    </message>
    <message id="FishHarvested">
        <source>FishHarvested</source>
        <translation>pesce pescato</translation>
    </message>
    <message id="Sea_Terr">
        <source>Sea_Terr</source>
        <translation>territorio marittimo: </translation>
    </message>
    <message id="AU_Game">
        <source>AU_Game</source>
        <translation>Torvane</translation>
    </message>
    <message id="AU_Design">
        <source>AU_Design</source>
        <translation>Design e regole: il team di Torvane</translation>
    </message>
    <message id="AU_Code">
        <source>AU_Code</source>
        <translation>Programmazione: il team di Torvane</translation>
    </message>
    <message id="AU_Art">
        <source>AU_Art</source>
        <translation>Bandiere, mappe e immagini: disegnate con i nostri strumenti</translation>
    </message>
    <message id="AU_Music">
        <source>AU_Music</source>
        <translation>Musica e suoni: composti per il gioco</translation>
    </message>
    <message id="AU_Thanks">
        <source>AU_Thanks</source>
        <translation>Grazie a tutti i giocatori che ci mandano idee. Scrivici:</translation>
    </message>
    <message id="RU_bd_0">
        <source>RU_bd_0</source>
        <translation>Le basi</translation>
    </message>
    <message id="RU_bd_1">
        <source>RU_bd_1</source>
        <translation>Fino a venti paesi si dividono una mappa quadrata di terra e mare. Tu ne governi uno.</translation>
    </message>
    <message id="RU_bd_2">
        <source>RU_bd_2</source>
        <translation>Ogni anno ogni paese gioca un turno. Pianifica il tuo nella schermata di gioco, poi premi il pulsante del turno successivo.</translation>
    </message>
    <message id="RU_bd_3">
        <source>RU_bd_3</source>
        <translation>Quando tutti i paesi hanno mosso, l’anno si conclude: i comandanti eseguono gli ordini, si combattono le battaglie, la ricerca avanza e arriva il raccolto.</translation>
    </message>
    <message id="RU_bd_4">
        <source>RU_bd_4</source>
        <translation>La scheda mappa mostra le tue terre e i vicini; la scheda info elenca gli eventi dell’anno.</translation>
    </message>
    <message id="RU_bd_5">
        <source>RU_bd_5</source>
        <translation>Un paese che perde tutte le sue terre è distrutto. La partita finisce quando resta un solo paese o nessun giocatore umano.</translation>
    </message>
    <message id="RU_bd_6">
        <source>RU_bd_6</source>
        <translation>Più giocatori possono condividere un dispositivo: ognuno governa un paese e gioca a turno, e la mappa resta nascosta mentre passa di mano.</translation>
    </message>
    <message id="RU_bd_7">
        <source>RU_bd_7</source>
        <translation>Salva la partita in qualsiasi momento dalla schermata di gioco e caricala più tardi dal menu principale.</translation>
    </message>
    <message id="RU_eco_0">
        <source>RU_eco_0</source>
        <translation>Economia</translation>
    </message>
    <message id="RU_eco_1">
        <source>RU_eco_1</source>
        <translation>Il tuo popolo è fatto di cittadini, scienziati e soldati. I cittadini liberi lavorano i campi e il mare.</translation>
    </message>
    <message id="RU_eco_2">
        <source>RU_eco_2</source>
        <translation>La terra dà grano e il tuo mare dà pesce; un’agricoltura migliore aumenta entrambi i raccolti.</translation>
    </message>
    <message id="RU_eco_3">
        <source>RU_eco_3</source>
        <translation>Il cibo fa crescere la popolazione fino al limite consentito dalle tue terre e dall’urbanistica.</translation>
    </message>
    <message id="RU_eco_4">
        <source>RU_eco_4</source>
        <translation>Ogni anno il tuo paese guadagna denaro e paga scienziati e soldati.</translation>
    </message>
    <message id="RU_eco_5">
        <source>RU_eco_5</source>
        <translation>Quando il denaro finisce, i soldati disertano, gli scienziati si perdono e le navi vengono vendute.</translation>
    </message>
    <message id="RU_eco_6">
        <source>RU_eco_6</source>
        <translation>Nella scheda reclutamento assumi scienziati e soldati tra i cittadini e compra navi.</translation>
    </message>
    <message id="RU_eco_7">
        <source>RU_eco_7</source>
        <translation>La ricerca in finanza aumenta le entrate. Tieni una riserva per gli anni difficili.</translation>
    </message>
    <message id="RU_sci_0">
        <source>RU_sci_0</source>
        <translation>Ricerca</translation>
    </message>
    <message id="RU_sci_1">
        <source>RU_sci_1</source>
        <translation>Ci sono sei rami di ricerca: urbanistica, finanza, demografia, tecnologia militare, agricoltura e scienza.</translation>
    </message>
    <message id="RU_sci_2">
        <source>RU_sci_2</source>
        <translation>Assegna scienziati a un ramo con il suo cursore. Ogni livello richiede più lavoro del precedente.</translation>
    </message>
    <message id="RU_sci_3">
        <source>RU_sci_3</source>
        <translation>L’urbanistica alza il limite di popolazione; la demografia ne accelera la crescita.</translation>
    </message>
    <message id="RU_sci_4">
        <source>RU_sci_4</source>
        <translation>L’agricoltura migliora i raccolti; la finanza, le entrate.</translation>
    </message>
    <message id="RU_sci_5">
        <source>RU_sci_5</source>
        <translation>La tecnologia militare rende le tue truppe più forti in battaglia.</translation>
    </message>
    <message id="RU_sci_6">
        <source>RU_sci_6</source>
        <translation>La scienza rende ogni scienziato più produttivo in tutti i rami.</translation>
    </message>
    <message id="RU_sci_7">
        <source>RU_sci_7</source>
        <translation>Anche gli scienziati inattivi ricevono lo stipendio: mettili al lavoro.</translation>
    </message>
    <message id="RU_war_0">
        <source>RU_war_0</source>
        <translation>Guerra</translation>
    </message>
    <message id="RU_war_1">
        <source>RU_war_1</source>
        <translation>I soldati combattono a terra e le navi in mare, ma solo sotto un comandante.</translation>
    </message>
    <message id="RU_war_2">
        <source>RU_war_2</source>
        <translation>Dai a ogni comandante soldati e navi, e un ordine permanente che esegue ogni anno.</translation>
    </message>
    <message id="RU_war_3">
        <source>RU_war_3</source>
        <translation>Attaccare toglie terra a un vicino; esplorare conquista il mare aperto lungo le tue coste.</translation>
    </message>
    <message id="RU_war_4">
        <source>RU_war_4</source>
        <translation>Difendere protegge i confini; riposare ripristina il morale; studiare aumenta l’abilità del comandante.</translation>
    </message>
    <message id="RU_war_5">
        <source>RU_war_5</source>
        <translation>Una battaglia è decisa da numero, abilità, morale e tecnologia militare.</translation>
    </message>
    <message id="RU_war_6">
        <source>RU_war_6</source>
        <translation>Gli ordini costano morale. Un comandante stanco combatte male, quindi fallo riposare ogni tanto.</translation>
    </message>
    <message id="RU_war_7">
        <source>RU_war_7</source>
        <translation>Chi conquista l’ultima terra di un paese lo distrugge, e metà del suo popolo passa al vincitore.</translation>
    </message>
    <message id="RU_tor_0">
        <source>RU_tor_0</source>
        <translation>Comandanti</translation>
    </message>
    <message id="RU_tor_1">
        <source>RU_tor_1</source>
        <translation>I comandanti si assumono nella scheda reclutamento. Ognuno ha età, velocità, abilità e morale.</translation>
    </message>
    <message id="RU_tor_2">
        <source>RU_tor_2</source>
        <translation>Il prezzo di un comandante cresce con abilità e velocità, e con la grandezza della mappa.</translation>
    </message>
    <message id="RU_tor_3">
        <source>RU_tor_3</source>
        <translation>I comandanti più veloci agiscono per primi nell’anno, e questo può decidere una guerra.</translation>
    </message>
    <message id="RU_tor_4">
        <source>RU_tor_4</source>
        <translation>I comandanti invecchiano: dopo i sessant’anni ogni anno può essere l’ultimo.</translation>
    </message>
    <message id="RU_tor_5">
        <source>RU_tor_5</source>
        <translation>Congeda un comandante nella scheda comandanti quando non ti serve più.</translation>
    </message>
    <message id="RU_tor_6">
        <source>RU_tor_6</source>
        <translation>Un comandante senza soldati né navi non può conquistare alcuna terra.</translation>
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
    <message id="_033_playerJoined">
        <source>_033_playerJoined</source>
        <translation>%1 è entrato</translation>
    </message>
    <message id="_034_playerLeave">
        <source>_034_playerLeave</source>
        <translation>%1 è uscito</translation>
    </message>
    <message id="rename_msg">
        <source>rename_msg</source>
        <translation>%1 ora si chiama %2</translation>
    </message>
    <message id="game_created">
        <source>game_created</source>
        <translation>%1 ha creato una nuova partita</translation>
    </message>
    <message id="game_not_saved">
        <source>game_not_saved</source>
        <translation>Il servizio non può salvare questa partita: se si ferma, la partita è persa</translation>
    </message>
    <message id="chat_too_fast">
        <source>chat_too_fast</source>
        <translation>Troppo veloce: aspetta un momento prima di scrivere di nuovo</translation>
    </message>
    <message id="OH_Title">
        <source>OH_Title</source>
        <translation>Gioco online</translation>
    </message>
    <message id="OH_TabChat">
        <source>OH_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="OH_TabGames">
        <source>OH_TabGames</source>
        <translation>Partite (%1)</translation>
    </message>
    <message id="OH_TabPlayers">
        <source>OH_TabPlayers</source>
        <translation>Giocatori (%1)</translation>
    </message>
    <message id="OH_GameRow">
        <source>OH_GameRow</source>
        <translation>%1: %2 paesi, mappa %3, giocatori %4, anno %5</translation>
    </message>
    <message id="OH_NoGames">
        <source>OH_NoGames</source>
        <translation>Ancora nessuna partita. Creane una!</translation>
    </message>
    <message id="OH_InGame">
        <source>OH_InGame</source>
        <translation>in partita</translation>
    </message>
    <message id="OH_InHall">
        <source>OH_InHall</source>
        <translation>nella sala</translation>
    </message>
    <message id="OH_YourName">
        <source>OH_YourName</source>
        <translation>Il tuo nome: %1</translation>
    </message>
    <message id="OH_Create">
        <source>OH_Create</source>
        <translation>Crea</translation>
    </message>
    <message id="OH_Join">
        <source>OH_Join</source>
        <translation>Unisciti</translation>
    </message>
    <message id="OH_Connecting">
        <source>OH_Connecting</source>
        <translation>Connessione…</translation>
    </message>
    <message id="OH_ConnectionError">
        <source>OH_ConnectionError</source>
        <translation>Impossibile connettersi. Torna indietro e riprova.</translation>
    </message>
    <message id="OC_Title">
        <source>OC_Title</source>
        <translation>Sala d'attesa</translation>
    </message>
    <message id="OC_Players">
        <source>OC_Players</source>
        <translation>Giocatori nella stanza: %1</translation>
    </message>
    <message id="OC_Start">
        <source>OC_Start</source>
        <translation>Inizia</translation>
    </message>
    <message id="OC_WaitHost">
        <source>OC_WaitHost</source>
        <translation>In attesa dell'host</translation>
    </message>
    <message id="OC_Connecting">
        <source>OC_Connecting</source>
        <translation>Connessione alla partita…</translation>
    </message>
    <message id="OC_ConnectionError">
        <source>OC_ConnectionError</source>
        <translation>La connessione alla partita non è riuscita.</translation>
    </message>
    <message id="OC_Full">
        <source>OC_Full</source>
        <translation>Questa partita è al completo.</translation>
    </message>
    <message id="OH_Resume">
        <source>OH_Resume</source>
        <translation>Riprendi la partita</translation>
    </message>
    <message id="NET_Reconnecting">
        <source>NET_Reconnecting</source>
        <translation>Riconnessione…</translation>
    </message>
    <message id="NET_CouldNotConnect">
        <source>NET_CouldNotConnect</source>
        <translation>Connessione impossibile: %1.</translation>
    </message>
    <message id="NET_LinkLost">
        <source>NET_LinkLost</source>
        <translation>Connessione persa: %1.</translation>
    </message>
    <message id="NET_Refused">
        <source>NET_Refused</source>
        <translation>Connessione chiusa (%2): %1</translation>
    </message>
    <message id="NET_FrameTooBig">
        <source>NET_FrameTooBig</source>
        <translation>Troppi dati ricevuti, più di quanto il gioco possa accettare: %1.</translation>
    </message>
    <message id="NET_TimedOut">
        <source>NET_TimedOut</source>
        <translation>Nessuna risposta: %1.</translation>
    </message>
    <message id="NET_Leave">
        <source>NET_Leave</source>
        <translation>Esci</translation>
    </message>
    <message id="NET_TheService">
        <source>NET_TheService</source>
        <translation>il servizio di gioco</translation>
    </message>
    <message id="NET_NoAnswerConnection">
        <source>NET_NoAnswerConnection</source>
        <translation>Nessuna risposta alla connessione: %1.</translation>
    </message>
    <message id="NET_NoAnswerSignIn">
        <source>NET_NoAnswerSignIn</source>
        <translation>Nessuna risposta all’accesso: %1.</translation>
    </message>
    <message id="NET_NoAnswerHall">
        <source>NET_NoAnswerHall</source>
        <translation>Nessuna risposta all’ingresso nella sala: %1.</translation>
    </message>
    <message id="NET_NoAnswerRoom">
        <source>NET_NoAnswerRoom</source>
        <translation>Nessuna risposta all’ingresso nella partita: %1.</translation>
    </message>
    <message id="NET_NoAnswerListing">
        <source>NET_NoAnswerListing</source>
        <translation>Nessuna risposta con l’elenco delle partite: %1.</translation>
    </message>
    <message id="NET_Retry">
        <source>NET_Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="NET_BadMap">
        <source>NET_BadMap</source>
        <translation>Impossibile leggere la mappa di questa partita.</translation>
    </message>
    <message id="GS_TurnDone">
        <source>GS_TurnDone</source>
        <translation>fatto</translation>
    </message>
    <message id="GS_Away">
        <source>GS_Away</source>
        <translation>assente</translation>
    </message>
    <message id="GS_TurnThinking">
        <source>GS_TurnThinking</source>
        <translation>pensa</translation>
    </message>
</context>
</TS>
