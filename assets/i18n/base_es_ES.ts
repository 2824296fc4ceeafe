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
<context>
    <name>after</name>
    <message id="SL_LoadTitle">
        <source>SL_LoadTitle</source>
        <translation>Cargar partida</translation>
    </message>
    <message id="SL_SaveTitle">
        <source>SL_SaveTitle</source>
        <translation>Guardar partida</translation>
    </message>
    <message id="SL_Save">
        <source>SL_Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="SL_Load">
        <source>SL_Load</source>
        <translation>Cargar</translation>
    </message>
    <message id="SL_Delete">
        <source>SL_Delete</source>
        <translation>Borrar</translation>
    </message>
    <message id="SL_NameHint">
        <source>SL_NameHint</source>
        <translation>Nombre de la partida</translation>
    </message>
    <message id="SL_NoSaves">
        <source>SL_NoSaves</source>
        <translation>Aún no hay partidas guardadas.</translation>
    </message>
    <message id="SL_Detail">
        <source>SL_Detail</source>
        <translation>Año %1 · %2 países · mapa %3</translation>
    </message>
    <message id="Cant_Save">
        <source>Cant_Save</source>
        <translation>No se pudo guardar la partida. Inténtalo de nuevo.</translation>
    </message>
    <message id="Cant_Delete">
        <source>Cant_Delete</source>
        <translation>No se pudo borrar la partida guardada.</translation>
    </message>
    <message id="Cant_Load">
        <source>Cant_Load</source>
        <translation>Esta partida guardada está dañada y no se puede cargar.</translation>
    </message>
    <message id="GO_Victory">
        <source>GO_Victory</source>
        <translation>¡Victoria!</translation>
    </message>
    <message id="GO_Defeat">
        <source>GO_Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message id="GO_VictoryText">
        <source>GO_VictoryText</source>
        <translation>Tus rivales han caído y el mapa te obedece. Las crónicas recordarán este reinado. Repasa los años de tu conquista y después mira cómo creció tu país.</translation>
    </message>
    <message id="GO_DefeatText">
        <source>GO_DefeatText</source>
        <translation>Tu país ha caído. Sus tierras se reparten entre los vencedores y su pueblo sirve a nuevos gobernantes. Mira cómo ocurrió, año tras año.</translation>
    </message>
    <message id="GO_Next">
        <source>GO_Next</source>
        <translation>Continuar</translation>
    </message>
    <message id="Scores">
        <source>Scores</source>
        <translation>Puntos: </translation>
    </message>
    <message id="RT_Title">
        <source>RT_Title</source>
        <translation>Clasificación</translation>
    </message>
    <message id="RT_Year">
        <source>RT_Year</source>
        <translation>Año %1</translation>
    </message>
    <message id="RT_Map">
        <source>RT_Map</source>
        <translation>Mapa %1, %2 países</translation>
    </message>
    <message id="RT_Kills">
        <source>RT_Kills</source>
        <translation>Destruidos: %1</translation>
    </message>
    <message id="ST_Change">
        <source>ST_Change</source>
        <translation>Cambiar</translation>
    </message>
    <message id="ST_NoStats">
        <source>ST_NoStats</source>
        <translation>Esta partida no guardó estadísticas.</translation>
    </message>
    <message id="ST_Choose">
        <source>ST_Choose</source>
        <translation>Estadísticas</translation>
    </message>
    <message id="Territory">
        <source>Territory</source>
        <translation>territorio: </translation>
    </message>
    <message id="Population_info">
        <source>Population_info</source>
        <translation>población</translation>
    </message>
    <message id="Soldiers">
        <source>Soldiers</source>
        <translation>soldados</translation>
    </message>
    <message id="Scientists_info">
        <source>Scientists_info</source>
        <translation>científicos</translation>
    </message>
    <message id="Ships_info">
        <source>Ships_info</source>
        <translation>barcos</translation>
    </message>
    <message id="Peasants_info">
        <source>Peasants_info</source>
        <translation>campesinos</translation>
    </message>
    <message id="GrainHarvested">
        <source>GrainHarvested</source>
        <translation>grano cosechado</translation>
    </message>
    <message id="FishHarvested">
        <source>FishHarvested</source>
        <translation>pescado capturado</translation>
    </message>
    <message id="Sea_Terr">
        <source>Sea_Terr</source>
        <translation>territorio marítimo: </translation>
    </message>
    <message id="AU_Game">
        <source>AU_Game</source>
        <translation>Torvane</translation>
    </message>
    <message id="AU_Design">
        <source>AU_Design</source>
        <translation>Diseño y reglas: el equipo de Torvane</translation>
    </message>
    <message id="AU_Code">
        <source>AU_Code</source>
        <translation>Programación: el equipo de Torvane</translation>
    </message>
    <message id="AU_Art">
        <source>AU_Art</source>
        <translation>Banderas, mapas e imágenes: dibujados con nuestras propias herramientas</translation>
    </message>
    <message id="AU_Music">
        <source>AU_Music</source>
        <translation>Música y sonidos: compuestos para el juego</translation>
    </message>
    <message id="AU_Thanks">
        <source>AU_Thanks</source>
        <translation>Gracias a todos los jugadores que nos envían ideas. Escríbenos:</translation>
    </message>
    <message id="RU_bd_0">
        <source>RU_bd_0</source>
        <translation>Lo básico</translation>
    </message>
    <message id="RU_bd_1">
        <source>RU_bd_1</source>
        <translation>Hasta veinte países comparten un mapa cuadrado de tierra y mar. Tú gobiernas uno de ellos.</translation>
    </message>
    <message id="RU_bd_2">
        <source>RU_bd_2</source>
        <translation>Cada año cada país juega un turno. Planifica el tuyo en la pantalla de juego y pulsa el botón de siguiente turno.</translation>
    </message>
    <message id="RU_bd_3">
        <source>RU_bd_3</source>
        <translation>Cuando todos los países han jugado, se resuelve el año: los comandantes cumplen sus órdenes, se libran batallas, avanza la investigación y llega la cosecha.</translation>
    </message>
    <message id="RU_bd_4">
        <source>RU_bd_4</source>
        <translation>La pestaña del mapa muestra tus tierras y tus vecinos; la de información, lo ocurrido este año.</translation>
    </message>
    <message id="RU_bd_5">
        <source>RU_bd_5</source>
        <translation>Un país que pierde todas sus tierras queda destruido. La partida termina cuando queda un solo país o ningún jugador humano.</translation>
    </message>
    <message id="RU_bd_6">
        <source>RU_bd_6</source>
        <translation>Varios jugadores pueden compartir un dispositivo: cada uno gobierna un país y juega por turnos, y el mapa se oculta al pasar el dispositivo.</translation>
    </message>
    <message id="RU_bd_7">
        <source>RU_bd_7</source>
        <translation>Guarda la partida cuando quieras desde la pantalla de juego y cárgala luego desde el menú principal.</translation>
    </message>
    <message id="RU_eco_0">
        <source>RU_eco_0</source>
        <translation>Economía</translation>
    </message>
    <message id="RU_eco_1">
        <source>RU_eco_1</source>
        <translation>Tu pueblo son ciudadanos, científicos y soldados. Los ciudadanos libres trabajan los campos y el mar.</translation>
    </message>
    <message id="RU_eco_2">
        <source>RU_eco_2</source>
        <translation>La tierra da grano y tu mar da pescado; una agricultura mejor aumenta ambas cosechas.</translation>
    </message>
    <message id="RU_eco_3">
        <source>RU_eco_3</source>
        <translation>La comida hace crecer la población hasta el límite que permiten tus tierras y tu urbanismo.</translation>
    </message>
    <message id="RU_eco_4">
        <source>RU_eco_4</source>
        <translation>Cada año tu país gana dinero y paga a sus científicos y soldados.</translation>
    </message>
    <message id="RU_eco_5">
        <source>RU_eco_5</source>
        <translation>Cuando se acaba el dinero, los soldados desertan, se pierden científicos y se venden barcos.</translation>
    </message>
    <message id="RU_eco_6">
        <source>RU_eco_6</source>
        <translation>En la pestaña de contratación, contrata científicos y soldados entre tus ciudadanos y compra barcos.</translation>
    </message>
    <message id="RU_eco_7">
        <source>RU_eco_7</source>
        <translation>Investigar en finanzas aumenta tus ingresos. Guarda una reserva para los años malos.</translation>
    </message>
    <message id="RU_sci_0">
        <source>RU_sci_0</source>
        <translation>Investigación</translation>
    </message>
    <message id="RU_sci_1">
        <source>RU_sci_1</source>
        <translation>Hay seis ramas de investigación: urbanismo, finanzas, demografía, tecnología militar, agricultura y ciencia.</translation>
    </message>
    <message id="RU_sci_2">
        <source>RU_sci_2</source>
        <translation>Asigna científicos a una rama con su control deslizante. Cada nivel requiere más trabajo que el anterior.</translation>
    </message>
    <message id="RU_sci_3">
        <source>RU_sci_3</source>
        <translation>El urbanismo eleva el límite de población; la demografía acelera su crecimiento.</translation>
    </message>
    <message id="RU_sci_4">
        <source>RU_sci_4</source>
        <translation>La agricultura mejora las cosechas; las finanzas, los ingresos.</translation>
    </message>
    <message id="RU_sci_5">
        <source>RU_sci_5</source>
        <translation>La tecnología militar hace más fuertes a tus tropas en batalla.</translation>
    </message>
    <message id="RU_sci_6">
        <source>RU_sci_6</source>
        <translation>La ciencia hace a cada científico más productivo en todas las ramas.</translation>
    </message>
    <message id="RU_sci_7">
        <source>RU_sci_7</source>
        <translation>Los científicos sin tarea también cobran, así que ponlos a trabajar.</translation>
    </message>
    <message id="RU_war_0">
        <source>RU_war_0</source>
        <translation>Guerra</translation>
    </message>
    <message id="RU_war_1">
        <source>RU_war_1</source>
        <translation>Los soldados luchan en tierra y los barcos en el mar, pero solo bajo un comandante.</translation>
    </message>
    <message id="RU_war_2">
        <source>RU_war_2</source>
        <translation>Da a cada comandante soldados y barcos, y una orden permanente que cumple cada año.</translation>
    </message>
    <message id="RU_war_3">
        <source>RU_war_3</source>
        <translation>Atacar quita tierra a un vecino; explorar reclama el mar abierto junto a tu costa.</translation>
    </message>
    <message id="RU_war_4">
        <source>RU_war_4</source>
        <translation>Defender protege tus fronteras; descansar recupera la moral; estudiar mejora la habilidad del comandante.</translation>
    </message>
    <message id="RU_war_5">
        <source>RU_war_5</source>
        <translation>Una batalla la deciden el número, la habilidad, la moral y la tecnología militar.</translation>
    </message>
    <message id="RU_war_6">
        <source>RU_war_6</source>
        <translation>Las órdenes cuestan moral. Un comandante cansado lucha mal, así que déjalo descansar de vez en cuando.</translation>
    </message>
    <message id="RU_war_7">
        <source>RU_war_7</source>
        <translation>Quien toma la última tierra de un país lo destruye, y la mitad de su pueblo se une al vencedor.</translation>
    </message>
    <message id="RU_tor_0">
        <source>RU_tor_0</source>
        <translation>Comandantes</translation>
    </message>
    <message id="RU_tor_1">
        <source>RU_tor_1</source>
        <translation>Los comandantes se contratan en la pestaña de contratación. Cada uno tiene edad, velocidad, habilidad y moral.</translation>
    </message>
    <message id="RU_tor_2">
        <source>RU_tor_2</source>
        <translation>El precio de un comandante sube con su habilidad y su velocidad, y con el tamaño del mapa.</translation>
    </message>
    <message id="RU_tor_3">
        <source>RU_tor_3</source>
        <translation>Los comandantes más rápidos actúan primero en el año, y eso puede decidir una guerra.</translation>
    </message>
    <message id="RU_tor_4">
        <source>RU_tor_4</source>
        <translation>Los comandantes envejecen: pasados los sesenta, cualquier año puede ser el último.</translation>
    </message>
    <message id="RU_tor_5">
        <source>RU_tor_5</source>
        <translation>Despide a un comandante en la pestaña de comandantes cuando ya no lo necesites.</translation>
    </message>
    <message id="RU_tor_6">
        <source>RU_tor_6</source>
        <translation>Un comandante sin soldados ni barcos no puede tomar ninguna tierra.</translation>
    </message>
</context>
<context>
    <name>newgame</name>
    <message id="MC_Title">
        <source>MC_Title</source>
        <translation>Nuevo mapa</translation>
    </message>
    <message id="MC_Size">
        <source>MC_Size</source>
        <translation>Tamaño del mapa</translation>
    </message>
    <message id="MC_Countries">
        <source>MC_Countries</source>
        <translation>Países</translation>
    </message>
    <message id="MC_Water">
        <source>MC_Water</source>
        <translation>Mar, %</translation>
    </message>
    <message id="MC_RealMap">
        <source>MC_RealMap</source>
        <translation>Mapa del mundo</translation>
    </message>
    <message id="MC_Generate">
        <source>MC_Generate</source>
        <translation>Generar</translation>
    </message>
    <message id="MC_AnotherMap">
        <source>MC_AnotherMap</source>
        <translation>Otro mapa</translation>
    </message>
    <message id="MC_Next">
        <source>MC_Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="MC_Generating">
        <source>MC_Generating</source>
        <translation>Creando el mapa…</translation>
    </message>
    <message id="MC_TooMuchWater">
        <source>MC_TooMuchWater</source>
        <translation>Demasiado mar en el marco. Elige otra parte del mundo.</translation>
    </message>
    <message id="CS_Title">
        <source>CS_Title</source>
        <translation>Elige un país</translation>
    </message>
    <message id="CS_PlayerChoose">
        <source>CS_PlayerChoose</source>
        <translation>Jugador %1, elige tu país</translation>
    </message>
    <message id="CS_RulerName">
        <source>CS_RulerName</source>
        <translation>Nombre del gobernante</translation>
    </message>
    <message id="CS_Confirm">
        <source>CS_Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="CS_ChooseAnother">
        <source>CS_ChooseAnother</source>
        <translation>Elegir otro</translation>
    </message>
    <message id="CS_NewPlayer">
        <source>CS_NewPlayer</source>
        <translation>Nuevo jugador</translation>
    </message>
    <message id="CS_Play">
        <source>CS_Play</source>
        <translation>Jugar</translation>
    </message>
    <message id="Country_Ocupied">
        <source>Country_Ocupied</source>
        <translation>Este país ya tiene gobernante</translation>
    </message>
    <message id="Ruler0">
        <source>Ruler0</source>
        <translation>Rey Aldric</translation>
    </message>
    <message id="Ruler1">
        <source>Ruler1</source>
        <translation>Reina Maren</translation>
    </message>
    <message id="Ruler2">
        <source>Ruler2</source>
        <translation>Duque Osric</translation>
    </message>
    <message id="Ruler3">
        <source>Ruler3</source>
        <translation>Duquesa Ilsa</translation>
    </message>
    <message id="Ruler4">
        <source>Ruler4</source>
        <translation>Príncipe Tavian</translation>
    </message>
    <message id="Ruler5">
        <source>Ruler5</source>
        <translation>Princesa Liora</translation>
    </message>
    <message id="Ruler6">
        <source>Ruler6</source>
        <translation>Barón Holt</translation>
    </message>
    <message id="Ruler7">
        <source>Ruler7</source>
        <translation>Baronesa Wren</translation>
    </message>
    <message id="Ruler8">
        <source>Ruler8</source>
        <translation>Emperador Darian</translation>
    </message>
    <message id="Ruler9">
        <source>Ruler9</source>
        <translation>Emperatriz Selene</translation>
    </message>
    <message id="Ruler10">
        <source>Ruler10</source>
        <translation>Conde Varro</translation>
    </message>
    <message id="Ruler11">
        <source>Ruler11</source>
        <translation>Condesa Mira</translation>
    </message>
    <message id="Ruler12">
        <source>Ruler12</source>
        <translation>Regente Corvin</translation>
    </message>
    <message id="Ruler13">
        <source>Ruler13</source>
        <translation>Mariscal Brandt</translation>
    </message>
    <message id="Ruler14">
        <source>Ruler14</source>
        <translation>Cónsul Severin</translation>
    </message>
    <message id="Ruler15">
        <source>Ruler15</source>
        <translation>Rey Edmar</translation>
    </message>
    <message id="Ruler16">
        <source>Ruler16</source>
        <translation>Reina Ysolde</translation>
    </message>
    <message id="Ruler17">
        <source>Ruler17</source>
        <translation>Duque Leopold</translation>
    </message>
    <message id="Ruler18">
        <source>Ruler18</source>
        <translation>Duquesa Adela</translation>
    </message>
    <message id="Ruler19">
        <source>Ruler19</source>
        <translation>Príncipe Roderic</translation>
    </message>
    <message id="Ruler20">
        <source>Ruler20</source>
        <translation>Barón Ulric</translation>
    </message>
    <message id="Ruler21">
        <source>Ruler21</source>
        <translation>Emperador Cassian</translation>
    </message>
    <message id="Ruler22">
        <source>Ruler22</source>
        <translation>Emperatriz Theodora</translation>
    </message>
    <message id="Ruler23">
        <source>Ruler23</source>
        <translation>Conde Anselm</translation>
    </message>
    <message id="Ruler24">
        <source>Ruler24</source>
        <translation>Condesa Rosalind</translation>
    </message>
    <message id="Ruler25">
        <source>Ruler25</source>
        <translation>Regente Matthias</translation>
    </message>
    <message id="Ruler26">
        <source>Ruler26</source>
        <translation>Mariscal Katarin</translation>
    </message>
</context>
<context>
    <name>tabs</name>
    <message id="Info_Ruler">
        <source>Info_Ruler</source>
        <translation>Gobernante: %1</translation>
    </message>
    <message id="Info_Money">
        <source>Info_Money</source>
        <translation>Dinero</translation>
    </message>
    <message id="Info_Terr">
        <source>Info_Terr</source>
        <translation>Territorio</translation>
    </message>
    <message id="Info_Sea">
        <source>Info_Sea</source>
        <translation>Mar</translation>
    </message>
    <message id="Info_Citizens">
        <source>Info_Citizens</source>
        <translation>Ciudadanos</translation>
    </message>
    <message id="Info_Scientists">
        <source>Info_Scientists</source>
        <translation>Científicos libres</translation>
    </message>
    <message id="Info_Soldiers">
        <source>Info_Soldiers</source>
        <translation>Soldados libres</translation>
    </message>
    <message id="Info_Ships">
        <source>Info_Ships</source>
        <translation>Barcos libres</translation>
    </message>
    <message id="Info_Warlords">
        <source>Info_Warlords</source>
        <translation>Comandantes</translation>
    </message>
    <message id="Info_Events">
        <source>Info_Events</source>
        <translation>Sucesos del año</translation>
    </message>
    <message id="Info_NoEvents">
        <source>Info_NoEvents</source>
        <translation>Este año no nos ha pasado nada.</translation>
    </message>
    <message id="Scientists">
        <source>Scientists</source>
        <translation>Científicos:</translation>
    </message>
    <message id="Need_Sci">
        <source>Need_Sci</source>
        <translation>faltan</translation>
    </message>
    <message id="Sci_Effect">
        <source>Sci_Effect</source>
        <translation>Efecto ×%1</translation>
    </message>
    <message id="Sci_Progress">
        <source>Sci_Progress</source>
        <translation>Progreso %1 de %2</translation>
    </message>
    <message id="Sci_OneYear">
        <source>Sci_OneYear</source>
        <translation>Un año</translation>
    </message>
    <message id="Wl_Title">
        <source>Wl_Title</source>
        <translation>Comandantes: %1</translation>
    </message>
    <message id="Wl_NoWarlords">
        <source>Wl_NoWarlords</source>
        <translation>Aún no hay comandantes. Contrata uno en la pestaña de contratación.</translation>
    </message>
    <message id="Wl_Choose">
        <source>Wl_Choose</source>
        <translation>Elige un comandante de la lista.</translation>
    </message>
    <message id="Wl_Orders">
        <source>Wl_Orders</source>
        <translation>Órdenes para %1</translation>
    </message>
    <message id="Wl_Soldiers">
        <source>Wl_Soldiers</source>
        <translation>Soldados</translation>
    </message>
    <message id="Wl_Ships">
        <source>Wl_Ships</source>
        <translation>Barcos</translation>
    </message>
    <message id="Wl_Fire">
        <source>Wl_Fire</source>
        <translation>Despedir</translation>
    </message>
    <message id="Wl_Stats">
        <source>Wl_Stats</source>
        <translation>Edad %1 · pericia %2 · rapidez %3 · moral %4</translation>
    </message>
    <message id="Wl_Units">
        <source>Wl_Units</source>
        <translation>Soldados %1 · barcos %2</translation>
    </message>
    <message id="Hire_Money">
        <source>Hire_Money</source>
        <translation>Dinero %1 · ciudadanos %2</translation>
    </message>
    <message id="Hire_Scientists">
        <source>Hire_Scientists</source>
        <translation>Científicos</translation>
    </message>
    <message id="Hire_Soldiers">
        <source>Hire_Soldiers</source>
        <translation>Soldados</translation>
    </message>
    <message id="Hire_Ships">
        <source>Hire_Ships</source>
        <translation>Barcos</translation>
    </message>
    <message id="Hire_Free">
        <source>Hire_Free</source>
        <translation>Libres ahora: %1</translation>
    </message>
    <message id="Hire_Count">
        <source>Hire_Count</source>
        <translation>%1 por %2$</translation>
    </message>
    <message id="Hire_Hire">
        <source>Hire_Hire</source>
        <translation>Contratar</translation>
    </message>
    <message id="Hire_Dismiss">
        <source>Hire_Dismiss</source>
        <translation>Despedir a todos</translation>
    </message>
    <message id="Hire_Buy">
        <source>Hire_Buy</source>
        <translation>Comprar</translation>
    </message>
    <message id="Hire_Sell">
        <source>Hire_Sell</source>
        <translation>Vender todos</translation>
    </message>
    <message id="Hire_Warlord">
        <source>Hire_Warlord</source>
        <translation>Nuevo comandante</translation>
    </message>
    <message id="Hire_Age">
        <source>Hire_Age</source>
        <translation>Edad %1</translation>
    </message>
    <message id="Hire_Skill">
        <source>Hire_Skill</source>
        <translation>Pericia %1</translation>
    </message>
    <message id="Hire_Speed">
        <source>Hire_Speed</source>
        <translation>Rapidez %1</translation>
    </message>
    <message id="Hire_Price">
        <source>Hire_Price</source>
        <translation>Precio: %1</translation>
    </message>
    <message id="_033_playerJoined">
        <source>_033_playerJoined</source>
        <translation>%1 se ha unido</translation>
    </message>
    <message id="_034_playerLeave">
        <source>_034_playerLeave</source>
        <translation>%1 se ha ido</translation>
    </message>
    <message id="rename_msg">
        <source>rename_msg</source>
        <translation>%1 ahora se llama %2</translation>
    </message>
    <message id="game_created">
        <source>game_created</source>
        <translation>%1 ha creado una partida nueva</translation>
    </message>
    <message id="game_not_saved">
        <source>game_not_saved</source>
        <translation>El servicio no puede guardar esta partida: si se detiene, la partida se pierde</translation>
    </message>
    <message id="chat_too_fast">
        <source>chat_too_fast</source>
        <translation>Demasiado rápido: espera un momento antes de volver a escribir</translation>
    </message>
    <message id="OH_Title">
        <source>OH_Title</source>
        <translation>Juego en línea</translation>
    </message>
    <message id="OH_TabChat">
        <source>OH_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="OH_TabGames">
        <source>OH_TabGames</source>
        <translation>Partidas (%1)</translation>
    </message>
    <message id="OH_TabPlayers">
        <source>OH_TabPlayers</source>
        <translation>Jugadores (%1)</translation>
    </message>
    <message id="OH_GameRow">
        <source>OH_GameRow</source>
        <translation>%1: %2 países, mapa %3, jugadores %4, año %5</translation>
    </message>
    <message id="OH_NoGames">
        <source>OH_NoGames</source>
        <translation>Aún no hay partidas. ¡Crea una!</translation>
    </message>
    <message id="OH_InGame">
        <source>OH_InGame</source>
        <translation>en una partida</translation>
    </message>
    <message id="OH_InHall">
        <source>OH_InHall</source>
        <translation>en la sala</translation>
    </message>
    <message id="OH_YourName">
        <source>OH_YourName</source>
        <translation>Tu nombre: %1</translation>
    </message>
    <message id="OH_Create">
        <source>OH_Create</source>
        <translation>Crear</translation>
    </message>
    <message id="OH_Join">
        <source>OH_Join</source>
        <translation>Unirse</translation>
    </message>
    <message id="OH_Connecting">
        <source>OH_Connecting</source>
        <translation>Conectando…</translation>
    </message>
    <message id="OH_ConnectionError">
        <source>OH_ConnectionError</source>
        <translation>No se pudo conectar. Vuelve e inténtalo de nuevo.</translation>
    </message>
    <message id="OC_Title">
        <source>OC_Title</source>
        <translation>Sala de espera</translation>
    </message>
    <message id="OC_Players">
        <source>OC_Players</source>
        <translation>Jugadores en la sala: %1</translation>
    </message>
    <message id="OC_Start">
        <source>OC_Start</source>
        <translation>Empezar</translation>
    </message>
    <message id="OC_WaitHost">
        <source>OC_WaitHost</source>
        <translation>Esperando al anfitrión</translation>
    </message>
    <message id="OC_Connecting">
        <source>OC_Connecting</source>
        <translation>Conectando a la partida…</translation>
    </message>
    <message id="OC_ConnectionError">
        <source>OC_ConnectionError</source>
        <translation>Falló la conexión con la partida.</translation>
    </message>
    <message id="OC_Full">
        <source>OC_Full</source>
        <translation>Esta partida está llena.</translation>
    </message>
    <message id="OH_Resume">
        <source>OH_Resume</source>
        <translation>Volver a tu partida</translation>
    </message>
    <message id="NET_Reconnecting">
        <source>NET_Reconnecting</source>
        <translation>Reconectando…</translation>
    </message>
    <message id="NET_CouldNotConnect">
        <source>NET_CouldNotConnect</source>
        <translation>No se pudo conectar con %1.</translation>
    </message>
    <message id="NET_LinkLost">
        <source>NET_LinkLost</source>
        <translation>Se ha perdido la conexión con %1.</translation>
    </message>
    <message id="NET_Refused">
        <source>NET_Refused</source>
        <translation>La conexión la cerró %1: %2</translation>
    </message>
    <message id="NET_FrameTooBig">
        <source>NET_FrameTooBig</source>
        <translation>Demasiados datos desde %1: más de lo que el juego admite.</translation>
    </message>
    <message id="NET_TimedOut">
        <source>NET_TimedOut</source>
        <translation>Sin respuesta desde %1.</translation>
    </message>
    <message id="NET_Leave">
        <source>NET_Leave</source>
        <translation>Salir</translation>
    </message>
    <message id="NET_TheService">
        <source>NET_TheService</source>
        <translation>el servicio de juego</translation>
    </message>
    <message id="NET_NoAnswerConnection">
        <source>NET_NoAnswerConnection</source>
        <translation>Sin respuesta desde %1 al conectar.</translation>
    </message>
    <message id="NET_NoAnswerSignIn">
        <source>NET_NoAnswerSignIn</source>
        <translation>Sin respuesta desde %1 al iniciar sesión.</translation>
    </message>
    <message id="NET_NoAnswerHall">
        <source>NET_NoAnswerHall</source>
        <translation>Sin respuesta desde %1 al entrar en la sala.</translation>
    </message>
    <message id="NET_NoAnswerRoom">
        <source>NET_NoAnswerRoom</source>
        <translation>Sin respuesta desde %1 al unirse a la partida.</translation>
    </message>
    <message id="NET_NoAnswerListing">
        <source>NET_NoAnswerListing</source>
        <translation>Sin respuesta desde %1 con la lista de partidas.</translation>
    </message>
    <message id="NET_Retry">
        <source>NET_Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="NET_BadMap">
        <source>NET_BadMap</source>
        <translation>No se pudo leer el mapa de esta partida.</translation>
    </message>
    <message id="GS_TurnDone">
        <source>GS_TurnDone</source>
        <translation>listo</translation>
    </message>
    <message id="GS_Away">
        <source>GS_Away</source>
        <translation>ausente</translation>
    </message>
    <message id="GS_TurnThinking">
        <source>GS_TurnThinking</source>
        <translation>pensando</translation>
    </message>
</context>
</TS>
