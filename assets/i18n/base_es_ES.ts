<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>base</name>
    <message id="Terr_Gain">
        <source>Terr_Gain</source>
        <translation>Hemos ganado </translation>
    </message>
    <message id="Terr_Lost">
        <source>Terr_Lost</source>
        <translation>Hemos perdido </translation>
    </message>
    <message id="sq_miles">
        <source>sq_miles</source>
        <translation>millas cuadradas</translation>
    </message>
    <message id="Your">
        <source>Your</source>
        <translation>Tu </translation>
    </message>
    <message id="Torvane">
        <source>Torvane</source>
        <translation>Comandante</translation>
    </message>
    <message id="Has_Died">
        <source>Has_Died</source>
        <translation>ha muerto de vejez</translation>
    </message>
    <message id="Pop_Grown">
        <source>Pop_Grown</source>
        <translation>La población ha crecido en %1</translation>
    </message>
    <message id="People">
        <source>People</source>
        <translation>personas</translation>
    </message>
    <message id="Pop_Limit">
        <source>Pop_Limit</source>
        <translation>La población ha llegado a su límite</translation>
    </message>
    <message id="Peasants_Grown">
        <source>Peasants_Grown</source>
        <translation>Los campesinos han cosechado %1</translation>
    </message>
    <message id="Tons_Grain">
        <source>Tons_Grain</source>
        <translation>toneladas de grano</translation>
    </message>
    <message id="Worth">
        <source>Worth</source>
        <translation> por valor de </translation>
    </message>
    <message id="Peasants_Caught">
        <source>Peasants_Caught</source>
        <translation>Los pescadores han capturado %1</translation>
    </message>
    <message id="Tons_Fish">
        <source>Tons_Fish</source>
        <translation>toneladas de pescado</translation>
    </message>
    <message id="You_Have_Paid">
        <source>You_Have_Paid</source>
        <translation>Has pagado </translation>
    </message>
    <message id="To_Sci">
        <source>To_Sci</source>
        <translation>a los científicos</translation>
    </message>
    <message id="To_Sol">
        <source>To_Sol</source>
        <translation>al ejército</translation>
    </message>
    <message id="To_Ships">
        <source>To_Ships</source>
        <translation>a la flota</translation>
    </message>
    <message id="No_Wage">
        <source>No_Wage</source>
        <translation>Sin paga: </translation>
    </message>
    <message id="Soldiers_Deserted">
        <source>Soldiers_Deserted</source>
        <translation>soldados han desertado</translation>
    </message>
    <message id="Scientists_Died">
        <source>Scientists_Died</source>
        <translation>científicos han dejado su puesto</translation>
    </message>
    <message id="No_Money_For_Ships">
        <source>No_Money_For_Ships</source>
        <translation>Sin dinero para la flota: </translation>
    </message>
    <message id="Ships_Sold">
        <source>Ships_Sold</source>
        <translation>barcos vendidos</translation>
    </message>
    <message id="_103_Level">
        <source>_103_Level</source>
        <translation>niveles</translation>
    </message>
    <message id="Discovered">
        <source>Discovered</source>
        <translation>alcanzados</translation>
    </message>
    <message id="Fight_With">
        <source>Fight_With</source>
        <translation>Batalla contra %1</translation>
    </message>
    <message id="Sea_Fight_With">
        <source>Sea_Fight_With</source>
        <translation>Batalla naval contra %1</translation>
    </message>
    <message id="State">
        <source>State</source>
        <translation>El Estado de</translation>
    </message>
    <message id="Attacked_Us">
        <source>Attacked_Us</source>
        <translation>nos ha atacado</translation>
    </message>
    <message id="Is_Destroyed">
        <source>Is_Destroyed</source>
        <translation>ha sido destruido</translation>
    </message>
    <message id="Pop_Den_sci">
        <source>Pop_Den_sci</source>
        <translation>Urbanismo</translation>
    </message>
    <message id="Fin_sci">
        <source>Fin_sci</source>
        <translation>Finanzas</translation>
    </message>
    <message id="Pop_Gr_sci">
        <source>Pop_Gr_sci</source>
        <translation>Demografía</translation>
    </message>
    <message id="War_sci">
        <source>War_sci</source>
        <translation>Arte militar</translation>
    </message>
    <message id="Agri_sci">
        <source>Agri_sci</source>
        <translation>Agricultura</translation>
    </message>
    <message id="Sci_sci">
        <source>Sci_sci</source>
        <translation>Ciencia</translation>
    </message>
    <message id="Urb_Lvl">
        <source>Urb_Lvl</source>
        <translation>niveles de urbanismo</translation>
    </message>
    <message id="Demogr_Lvl">
        <source>Demogr_Lvl</source>
        <translation>niveles de demografía</translation>
    </message>
    <message id="Agri_Lvl">
        <source>Agri_Lvl</source>
        <translation>niveles de agricultura</translation>
    </message>
    <message id="Fin_Lvl">
        <source>Fin_Lvl</source>
        <translation>niveles de finanzas</translation>
    </message>
    <message id="War_Lvl">
        <source>War_Lvl</source>
        <translation>niveles de arte militar</translation>
    </message>
    <message id="Sci_Lvl">
        <source>Sci_Lvl</source>
        <translation>niveles de ciencia</translation>
    </message>
    <message id="c0">
        <source>c0</source>
        <translation>Nadie</translation>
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
        <translation>Nueva partida</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Partida en línea</translation>
    </message>
    <message id="MM_Load">
        <source>MM_Load</source>
        <translation>Cargar partida</translation>
    </message>
    <message id="MM_Ratings">
        <source>MM_Ratings</source>
        <translation>Clasificación</translation>
    </message>
    <message id="MM_Rules">
        <source>MM_Rules</source>
        <translation>Reglas</translation>
    </message>
    <message id="MM_Authors">
        <source>MM_Authors</source>
        <translation>Autores</translation>
    </message>
    <message id="Music_On">
        <source>Music_On</source>
        <translation>Música: sí</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Música: no</translation>
    </message>
    <message id="Msg_Ok">
        <source>Msg_Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message id="Msg_Cancel">
        <source>Msg_Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Holgazanear</translation>
    </message>
    <message id="Defend">
        <source>Defend</source>
        <translation>Defender</translation>
    </message>
    <message id="Explore">
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message id="Rest">
        <source>Rest</source>
        <translation>Descansar</translation>
    </message>
    <message id="Study">
        <source>Study</source>
        <translation>Estudiar</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Atacar</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message id="GS_TabMap">
        <source>GS_TabMap</source>
        <translation>Mapa</translation>
    </message>
    <message id="GS_TabMapWarlords">
        <source>GS_TabMapWarlords</source>
        <translation>Mapa y ejército</translation>
    </message>
    <message id="GS_TabInfo">
        <source>GS_TabInfo</source>
        <translation>Noticias</translation>
    </message>
    <message id="GS_TabInfoHiring">
        <source>GS_TabInfoHiring</source>
        <translation>Noticias y reclutar</translation>
    </message>
    <message id="GS_TabHiring">
        <source>GS_TabHiring</source>
        <translation>Reclutar</translation>
    </message>
    <message id="GS_TabScience">
        <source>GS_TabScience</source>
        <translation>Ciencia</translation>
    </message>
    <message id="GS_TabWarlords">
        <source>GS_TabWarlords</source>
        <translation>Ejército</translation>
    </message>
    <message id="GS_TabChat">
        <source>GS_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="GS_Year">
        <source>GS_Year</source>
        <translation>Año %1</translation>
    </message>
    <message id="GS_NextTurn">
        <source>GS_NextTurn</source>
        <translation>Turno</translation>
    </message>
    <message id="GS_ConnectionLost">
        <source>GS_ConnectionLost</source>
        <translation>Se perdió la conexión con la partida.</translation>
    </message>
    <message id="GS_Leave">
        <source>GS_Leave</source>
        <translation>Abandonar partida</translation>
    </message>
    <message id="GS_Save">
        <source>GS_Save</source>
        <translation>Guardar partida</translation>
    </message>
    <message id="GS_Waiting">
        <source>GS_Waiting</source>
        <translation>Esperando a los demás jugadores…</translation>
    </message>
    <message id="GS_ForceTurn">
        <source>GS_ForceTurn</source>
        <translation>Forzar turno</translation>
    </message>
    <message id="GS_NextPlayer">
        <source>GS_NextPlayer</source>
        <translation>Pasa el dispositivo al siguiente gobernante</translation>
    </message>
    <message id="GS_Ready">
        <source>GS_Ready</source>
        <translation>Estoy listo</translation>
    </message>
</context>
</TS>
