<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>base</name>
    <message id="Terr_Gain">
        <source>Terr_Gain</source>
        <translation>Наша территория выросла на </translation>
    </message>
    <message id="Terr_Lost">
        <source>Terr_Lost</source>
        <translation>Мы потеряли </translation>
    </message>
    <message id="sq_miles">
        <source>sq_miles</source>
        <translation>кв. миль</translation>
    </message>
    <message id="Your">
        <source>Your</source>
        <translation>Ваш </translation>
    </message>
    <message id="Torvane">
        <source>Torvane</source>
        <translation>Полководец</translation>
    </message>
    <message id="Has_Died">
        <source>Has_Died</source>
        <translation>умер от старости</translation>
    </message>
    <message id="Pop_Grown">
        <source>Pop_Grown</source>
        <translation>Население выросло на %1</translation>
    </message>
    <message id="People">
        <source>People</source>
        <translation>чел.</translation>
    </message>
    <message id="Pop_Limit">
        <source>Pop_Limit</source>
        <translation>Население достигло предела</translation>
    </message>
    <message id="Peasants_Grown">
        <source>Peasants_Grown</source>
        <translation>Крестьяне собрали %1</translation>
    </message>
    <message id="Tons_Grain">
        <source>Tons_Grain</source>
        <translation>т зерна</translation>
    </message>
    <message id="Worth">
        <source>Worth</source>
        <translation> на сумму </translation>
    </message>
    <message id="Peasants_Caught">
        <source>Peasants_Caught</source>
        <translation>Рыбаки выловили %1</translation>
    </message>
    <message id="Tons_Fish">
        <source>Tons_Fish</source>
        <translation>т рыбы</translation>
    </message>
    <message id="You_Have_Paid">
        <source>You_Have_Paid</source>
        <translation>Вы заплатили </translation>
    </message>
    <message id="To_Sci">
        <source>To_Sci</source>
        <translation>учёным</translation>
    </message>
    <message id="To_Sol">
        <source>To_Sol</source>
        <translation>армии</translation>
    </message>
    <message id="To_Ships">
        <source>To_Ships</source>
        <translation>флоту</translation>
    </message>
    <message id="No_Wage">
        <source>No_Wage</source>
        <translation>Нет жалованья: </translation>
    </message>
    <message id="Soldiers_Deserted">
        <source>Soldiers_Deserted</source>
        <translation>солдат дезертировали</translation>
    </message>
    <message id="Scientists_Died">
        <source>Scientists_Died</source>
        <translation>учёных бросили работу</translation>
    </message>
    <message id="No_Money_For_Ships">
        <source>No_Money_For_Ships</source>
        <translation>Нет денег на флот: </translation>
    </message>
    <message id="Ships_Sold">
        <source>Ships_Sold</source>
        <translation>кораблей продано</translation>
    </message>
    <message id="_103_Level">
        <source>_103_Level</source>
        <translation>уровень</translation>
    </message>
    <message id="Discovered">
        <source>Discovered</source>
        <translation>достигнут</translation>
    </message>
    <message id="Fight_With">
        <source>Fight_With</source>
        <translation>Бой со страной %1</translation>
    </message>
    <message id="Sea_Fight_With">
        <source>Sea_Fight_With</source>
        <translation>Морской бой со страной %1</translation>
    </message>
    <message id="State">
        <source>State</source>
        <translation>Государство</translation>
    </message>
    <message id="Attacked_Us">
        <source>Attacked_Us</source>
        <translation>напало на нас</translation>
    </message>
    <message id="Is_Destroyed">
        <source>Is_Destroyed</source>
        <translation>уничтожено</translation>
    </message>
    <message id="Pop_Den_sci">
        <source>Pop_Den_sci</source>
        <translation>Градостроительство</translation>
    </message>
    <message id="Fin_sci">
        <source>Fin_sci</source>
        <translation>Финансы</translation>
    </message>
    <message id="Pop_Gr_sci">
        <source>Pop_Gr_sci</source>
        <translation>Демография</translation>
    </message>
    <message id="War_sci">
        <source>War_sci</source>
        <translation>Военное дело</translation>
    </message>
    <message id="Agri_sci">
        <source>Agri_sci</source>
        <translation>Сельское хозяйство</translation>
    </message>
    <message id="Sci_sci">
        <source>Sci_sci</source>
        <translation>Наука</translation>
    </message>
    <message id="Urb_Lvl">
        <source>Urb_Lvl</source>
        <translation>уровень градостроительства</translation>
    </message>
    <message id="Demogr_Lvl">
        <source>Demogr_Lvl</source>
        <translation>уровень демографии</translation>
    </message>
    <message id="Agri_Lvl">
        <source>Agri_Lvl</source>
        <translation>уровень сельского хозяйства</translation>
    </message>
    <message id="Fin_Lvl">
        <source>Fin_Lvl</source>
        <translation>уровень финансов</translation>
    </message>
    <message id="War_Lvl">
        <source>War_Lvl</source>
        <translation>уровень военного дела</translation>
    </message>
    <message id="Sci_Lvl">
        <source>Sci_Lvl</source>
        <translation>уровень науки</translation>
    </message>
    <message id="c0">
        <source>c0</source>
        <translation>Никто</translation>
    </message>
    <message id="c1">
        <source>c1</source>
        <translation>Арвения</translation>
    </message>
    <message id="c2">
        <source>c2</source>
        <translation>Бореалис</translation>
    </message>
    <message id="c3">
        <source>c3</source>
        <translation>Калмора</translation>
    </message>
    <message id="c4">
        <source>c4</source>
        <translation>Древания</translation>
    </message>
    <message id="c5">
        <source>c5</source>
        <translation>Эльмарис</translation>
    </message>
    <message id="c6">
        <source>c6</source>
        <translation>Фалдор</translation>
    </message>
    <message id="c7">
        <source>c7</source>
        <translation>Гриствейл</translation>
    </message>
    <message id="c8">
        <source>c8</source>
        <translation>Гармония</translation>
    </message>
    <message id="c9">
        <source>c9</source>
        <translation>Истрия</translation>
    </message>
    <message id="c10">
        <source>c10</source>
        <translation>Йорванд</translation>
    </message>
    <message id="c11">
        <source>c11</source>
        <translation>Кальдера</translation>
    </message>
    <message id="c12">
        <source>c12</source>
        <translation>Лунарис</translation>
    </message>
    <message id="c13">
        <source>c13</source>
        <translation>Моравель</translation>
    </message>
    <message id="c14">
        <source>c14</source>
        <translation>Норрхейм</translation>
    </message>
    <message id="c15">
        <source>c15</source>
        <translation>Остмарк</translation>
    </message>
    <message id="c16">
        <source>c16</source>
        <translation>Пелагия</translation>
    </message>
    <message id="c17">
        <source>c17</source>
        <translation>Кварнис</translation>
    </message>
    <message id="c18">
        <source>c18</source>
        <translation>Родан</translation>
    </message>
    <message id="c19">
        <source>c19</source>
        <translation>Сильвара</translation>
    </message>
    <message id="c20">
        <source>c20</source>
        <translation>Тервос</translation>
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
        <translation>Новая игра</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Игра по сети</translation>
    </message>
    <message id="MM_Load">
        <source>MM_Load</source>
        <translation>Загрузить игру</translation>
    </message>
    <message id="MM_Ratings">
        <source>MM_Ratings</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="MM_Rules">
        <source>MM_Rules</source>
        <translation>Правила</translation>
    </message>
    <message id="MM_Authors">
        <source>MM_Authors</source>
        <translation>Авторы</translation>
    </message>
    <message id="Music_On">
        <source>Music_On</source>
        <translation>Музыка: вкл.</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Музыка: выкл.</translation>
    </message>
    <message id="Msg_Ok">
        <source>Msg_Ok</source>
        <translation>ОК</translation>
    </message>
    <message id="Msg_Cancel">
        <source>Msg_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="_001_rank">
        <source>_001_rank</source>
        <translation>Новобранец</translation>
    </message>
</context>
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Бездельничать</translation>
    </message>
    <message id="Defend">
        <source>Defend</source>
        <translation>Оборона</translation>
    </message>
    <message id="Explore">
        <source>Explore</source>
        <translation>Разведка моря</translation>
    </message>
    <message id="Rest">
        <source>Rest</source>
        <translation>Отдых</translation>
    </message>
    <message id="Study">
        <source>Study</source>
        <translation>Учёба</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Атака</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message id="GS_TabMap">
        <source>GS_TabMap</source>
        <translation>Карта</translation>
    </message>
    <message id="GS_TabMapWarlords">
        <source>GS_TabMapWarlords</source>
        <translation>Карта и армия</translation>
    </message>
    <message id="GS_TabInfo">
        <source>GS_TabInfo</source>
        <translation>События</translation>
    </message>
    <message id="GS_TabInfoHiring">
        <source>GS_TabInfoHiring</source>
        <translation>События и найм</translation>
    </message>
    <message id="GS_TabHiring">
        <source>GS_TabHiring</source>
        <translation>Найм</translation>
    </message>
    <message id="GS_TabScience">
        <source>GS_TabScience</source>
        <translation>Наука</translation>
    </message>
    <message id="GS_TabWarlords">
        <source>GS_TabWarlords</source>
        <translation>Армия</translation>
    </message>
    <message id="GS_TabChat">
        <source>GS_TabChat</source>
        <translation>Чат</translation>
    </message>
    <message id="GS_Year">
        <source>GS_Year</source>
        <translation>Год %1</translation>
    </message>
    <message id="GS_NextTurn">
        <source>GS_NextTurn</source>
        <translation>Ход</translation>
    </message>
    <message id="GS_ConnectionLost">
        <source>GS_ConnectionLost</source>
        <translation>Связь с игрой потеряна.</translation>
    </message>
    <message id="GS_Leave">
        <source>GS_Leave</source>
        <translation>Выйти из игры</translation>
    </message>
    <message id="GS_Save">
        <source>GS_Save</source>
        <translation>Сохранить игру</translation>
    </message>
    <message id="GS_Waiting">
        <source>GS_Waiting</source>
        <translation>Ждём остальных игроков…</translation>
    </message>
    <message id="GS_ForceTurn">
        <source>GS_ForceTurn</source>
        <translation>Завершить ход</translation>
    </message>
    <message id="GS_NextPlayer">
        <source>GS_NextPlayer</source>
        <translation>Передайте устройство следующему правителю</translation>
    </message>
    <message id="GS_Ready">
        <source>GS_Ready</source>
        <translation>Я готов</translation>
    </message>
</context>
<context>
    <name>after</name>
    <message id="SL_LoadTitle">
        <source>SL_LoadTitle</source>
        <translation>Загрузка игры</translation>
    </message>
    <message id="SL_SaveTitle">
        <source>SL_SaveTitle</source>
        <translation>Сохранение игры</translation>
    </message>
    <message id="SL_Save">
        <source>SL_Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="SL_Load">
        <source>SL_Load</source>
        <translation>Загрузить</translation>
    </message>
    <message id="SL_Delete">
        <source>SL_Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="SL_NameHint">
        <source>SL_NameHint</source>
        <translation>Название сохранения</translation>
    </message>
    <message id="SL_NoSaves">
        <source>SL_NoSaves</source>
        <translation>Сохранённых игр пока нет.</translation>
    </message>
    <message id="SL_Detail">
        <source>SL_Detail</source>
        <translation>Год %1 · стран: %2 · карта %3</translation>
    </message>
    <message id="Cant_Save">
        <source>Cant_Save</source>
        <translation>Не удалось сохранить игру. Попробуйте ещё раз.</translation>
    </message>
    <message id="Cant_Delete">
        <source>Cant_Delete</source>
        <translation>Не удалось удалить сохранённую игру.</translation>
    </message>
    <message id="Cant_Load">
        <source>Cant_Load</source>
        <translation>Это сохранение повреждено, его нельзя загрузить.</translation>
    </message>
    <message id="GO_Victory">
        <source>GO_Victory</source>
        <translation>Победа!</translation>
    </message>
    <message id="GO_Defeat">
        <source>GO_Defeat</source>
        <translation>Поражение</translation>
    </message>
    <message id="GO_VictoryText">
        <source>GO_VictoryText</source>
        <translation>Соперники пали, и вся карта подчиняется вам. Летописи запомнят это правление. Пересмотрите годы завоеваний, а затем посмотрите, как росла ваша страна.</translation>
    </message>
    <message id="GO_DefeatText">
        <source>GO_DefeatText</source>
        <translation>Ваша страна пала. Её земли поделены между победителями, а народ служит новым правителям. Посмотрите, как это случилось, год за годом.</translation>
    </message>
    <message id="GO_Next">
        <source>GO_Next</source>
        <translation>Далее</translation>
    </message>
    <message id="Scores">
        <source>Scores</source>
        <translation>Очки: </translation>
    </message>
    <message id="RT_Title">
        <source>RT_Title</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="RT_Year">
        <source>RT_Year</source>
        <translation>Год %1</translation>
    </message>
    <message id="RT_Map">
        <source>RT_Map</source>
        <translation>Карта %1, стран: %2</translation>
    </message>
    <message id="RT_Kills">
        <source>RT_Kills</source>
        <translation>Уничтожено: %1</translation>
    </message>
    <message id="ST_Change">
        <source>ST_Change</source>
        <translation>Сменить</translation>
    </message>
    <message id="ST_NoStats">
        <source>ST_NoStats</source>
        <translation>В этой игре статистика не велась.</translation>
    </message>
    <message id="ST_Choose">
        <source>ST_Choose</source>
        <translation>Статистика</translation>
    </message>
    <message id="Territory">
        <source>Territory</source>
        <translation>территория: </translation>
    </message>
    <message id="Population_info">
        <source>Population_info</source>
        <translation>население</translation>
    </message>
    <message id="Soldiers">
        <source>Soldiers</source>
        <translation>солдаты</translation>
    </message>
    <message id="Scientists_info">
        <source>Scientists_info</source>
        <translation>учёные</translation>
    </message>
    <message id="Ships_info">
        <source>Ships_info</source>
        <translation>корабли</translation>
    </message>
    <message id="Peasants_info">
        <source>Peasants_info</source>
        <translation>крестьяне</translation>
    </message>
    <message id="GrainHarvested">
        <source>GrainHarvested</source>
        <translation>собрано зерна</translation>
    </message>
    <message id="FishHarvested">
        <source>FishHarvested</source>
        <translation>выловлено рыбы</translation>
    </message>
    <message id="Sea_Terr">
        <source>Sea_Terr</source>
        <translation>морская территория: </translation>
    </message>
    <message id="AU_Game">
        <source>AU_Game</source>
        <translation>Torvane</translation>
    </message>
    <message id="AU_Design">
        <source>AU_Design</source>
        <translation>Дизайн и правила игры: команда Torvane</translation>
    </message>
    <message id="AU_Code">
        <source>AU_Code</source>
        <translation>Программирование: команда Torvane</translation>
    </message>
    <message id="AU_Art">
        <source>AU_Art</source>
        <translation>Флаги, карты и рисунки: нарисованы нашими инструментами</translation>
    </message>
    <message id="AU_Music">
        <source>AU_Music</source>
        <translation>Музыка и звуки: написаны для игры</translation>
    </message>
    <message id="AU_Thanks">
        <source>AU_Thanks</source>
        <translation>Спасибо всем игрокам, которые присылают нам идеи. Пишите нам:</translation>
    </message>
    <message id="RU_bd_0">
        <source>RU_bd_0</source>
        <translation>Основы</translation>
    </message>
    <message id="RU_bd_1">
        <source>RU_bd_1</source>
        <translation>До двадцати стран делят квадратную карту суши и моря. Вы правите одной из них.</translation>
    </message>
    <message id="RU_bd_2">
        <source>RU_bd_2</source>
        <translation>Каждый год каждая страна делает один ход. Спланируйте свой на игровом экране и нажмите кнопку следующего хода.</translation>
    </message>
    <message id="RU_bd_3">
        <source>RU_bd_3</source>
        <translation>Когда все страны походили, год подводится: полководцы выполняют приказы, идут сражения, продвигаются исследования и собирается урожай.</translation>
    </message>
    <message id="RU_bd_4">
        <source>RU_bd_4</source>
        <translation>Вкладка карты показывает ваши земли и соседей, а вкладка сведений — события этого года.</translation>
    </message>
    <message id="RU_bd_5">
        <source>RU_bd_5</source>
        <translation>Страна, потерявшая все земли, уничтожена. Игра заканчивается, когда остаётся одна страна или не остаётся ни одного игрока-человека.</translation>
    </message>
    <message id="RU_bd_6">
        <source>RU_bd_6</source>
        <translation>Несколько игроков могут играть на одном устройстве: у каждого своя страна, ходят по очереди, а карта скрыта, пока устройство передают.</translation>
    </message>
    <message id="RU_bd_7">
        <source>RU_bd_7</source>
        <translation>Сохраняйте игру в любой момент на игровом экране и загружайте её позже из главного меню.</translation>
    </message>
    <message id="RU_eco_0">
        <source>RU_eco_0</source>
        <translation>Экономика</translation>
    </message>
    <message id="RU_eco_1">
        <source>RU_eco_1</source>
        <translation>Ваш народ — это граждане, учёные и солдаты. Свободные граждане работают на полях и в море.</translation>
    </message>
    <message id="RU_eco_2">
        <source>RU_eco_2</source>
        <translation>Земля даёт зерно, а ваше море — рыбу; развитое сельское хозяйство увеличивает оба урожая.</translation>
    </message>
    <message id="RU_eco_3">
        <source>RU_eco_3</source>
        <translation>Еда позволяет населению расти до предела, который допускают ваши земли и градостроительство.</translation>
    </message>
    <message id="RU_eco_4">
        <source>RU_eco_4</source>
        <translation>Каждый год ваша страна получает доход и платит жалованье учёным и солдатам.</translation>
    </message>
    <message id="RU_eco_5">
        <source>RU_eco_5</source>
        <translation>Когда деньги кончаются, солдаты дезертируют, учёные гибнут, а корабли продаются.</translation>
    </message>
    <message id="RU_eco_6">
        <source>RU_eco_6</source>
        <translation>Нанимайте учёных и солдат из граждан и покупайте корабли на вкладке найма.</translation>
    </message>
    <message id="RU_eco_7">
        <source>RU_eco_7</source>
        <translation>Исследования в финансах повышают доход. Держите запас на трудные годы.</translation>
    </message>
    <message id="RU_sci_0">
        <source>RU_sci_0</source>
        <translation>Исследования</translation>
    </message>
    <message id="RU_sci_1">
        <source>RU_sci_1</source>
        <translation>Есть шесть направлений исследований: градостроительство, финансы, демография, военные технологии, сельское хозяйство и наука.</translation>
    </message>
    <message id="RU_sci_2">
        <source>RU_sci_2</source>
        <translation>Назначайте учёных на направление ползунком. Каждый уровень требует больше работы, чем предыдущий.</translation>
    </message>
    <message id="RU_sci_3">
        <source>RU_sci_3</source>
        <translation>Градостроительство повышает предел населения, демография ускоряет его рост.</translation>
    </message>
    <message id="RU_sci_4">
        <source>RU_sci_4</source>
        <translation>Сельское хозяйство улучшает урожаи, финансы — доходы.</translation>
    </message>
    <message id="RU_sci_5">
        <source>RU_sci_5</source>
        <translation>Военные технологии делают ваши войска сильнее в бою.</translation>
    </message>
    <message id="RU_sci_6">
        <source>RU_sci_6</source>
        <translation>Наука делает каждого учёного продуктивнее во всех направлениях.</translation>
    </message>
    <message id="RU_sci_7">
        <source>RU_sci_7</source>
        <translation>Незанятые учёные всё равно получают жалованье, так что дайте им работу.</translation>
    </message>
    <message id="RU_war_0">
        <source>RU_war_0</source>
        <translation>Война</translation>
    </message>
    <message id="RU_war_1">
        <source>RU_war_1</source>
        <translation>Солдаты сражаются на суше, корабли — на море, но только под началом полководца.</translation>
    </message>
    <message id="RU_war_2">
        <source>RU_war_2</source>
        <translation>Дайте каждому полководцу солдат и корабли, а также постоянный приказ, который он выполняет каждый год.</translation>
    </message>
    <message id="RU_war_3">
        <source>RU_war_3</source>
        <translation>Атака отнимает землю у соседа, разведка занимает открытое море у ваших берегов.</translation>
    </message>
    <message id="RU_war_4">
        <source>RU_war_4</source>
        <translation>Оборона охраняет границы, отдых восстанавливает боевой дух, учёба повышает мастерство полководца.</translation>
    </message>
    <message id="RU_war_5">
        <source>RU_war_5</source>
        <translation>Исход битвы решают численность, мастерство, боевой дух и военные технологии.</translation>
    </message>
    <message id="RU_war_6">
        <source>RU_war_6</source>
        <translation>Приказы отнимают боевой дух. Уставший полководец сражается плохо, поэтому давайте ему отдыхать.</translation>
    </message>
    <message id="RU_war_7">
        <source>RU_war_7</source>
        <translation>Тот, кто захватит последнюю землю страны, уничтожает её, и половина её народа переходит к победителю.</translation>
    </message>
    <message id="RU_tor_0">
        <source>RU_tor_0</source>
        <translation>Полководцы</translation>
    </message>
    <message id="RU_tor_1">
        <source>RU_tor_1</source>
        <translation>Полководцев нанимают на вкладке найма. У каждого есть возраст, скорость, мастерство и боевой дух.</translation>
    </message>
    <message id="RU_tor_2">
        <source>RU_tor_2</source>
        <translation>Цена полководца растёт с его мастерством и скоростью, а также с размером карты.</translation>
    </message>
    <message id="RU_tor_3">
        <source>RU_tor_3</source>
        <translation>Быстрые полководцы действуют в году первыми, и это может решить исход войны.</translation>
    </message>
    <message id="RU_tor_4">
        <source>RU_tor_4</source>
        <translation>Полководцы стареют: после шестидесяти любой год может стать последним.</translation>
    </message>
    <message id="RU_tor_5">
        <source>RU_tor_5</source>
        <translation>Увольняйте полководца на вкладке полководцев, когда он больше не нужен.</translation>
    </message>
    <message id="RU_tor_6">
        <source>RU_tor_6</source>
        <translation>Полководец без солдат и кораблей не может захватить ни клочка земли.</translation>
    </message>
</context>
<context>
    <name>newgame</name>
    <message id="MC_Title">
        <source>MC_Title</source>
        <translation>Новая карта</translation>
    </message>
    <message id="MC_Size">
        <source>MC_Size</source>
        <translation>Размер карты</translation>
    </message>
    <message id="MC_Countries">
        <source>MC_Countries</source>
        <translation>Страны</translation>
    </message>
    <message id="MC_Water">
        <source>MC_Water</source>
        <translation>Море, %</translation>
    </message>
    <message id="MC_RealMap">
        <source>MC_RealMap</source>
        <translation>Карта мира</translation>
    </message>
    <message id="MC_Generate">
        <source>MC_Generate</source>
        <translation>Создать</translation>
    </message>
    <message id="MC_AnotherMap">
        <source>MC_AnotherMap</source>
        <translation>Другая карта</translation>
    </message>
    <message id="MC_Next">
        <source>MC_Next</source>
        <translation>Далее</translation>
    </message>
    <message id="MC_Generating">
        <source>MC_Generating</source>
        <translation>Создаём карту…</translation>
    </message>
    <message id="MC_TooMuchWater">
        <source>MC_TooMuchWater</source>
        <translation>В рамке слишком много моря. Выберите другую часть мира.</translation>
    </message>
    <message id="CS_Title">
        <source>CS_Title</source>
        <translation>Выбор страны</translation>
    </message>
    <message id="CS_PlayerChoose">
        <source>CS_PlayerChoose</source>
        <translation>Игрок %1, выберите страну</translation>
    </message>
    <message id="CS_RulerName">
        <source>CS_RulerName</source>
        <translation>Имя правителя</translation>
    </message>
    <message id="CS_Confirm">
        <source>CS_Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message id="CS_ChooseAnother">
        <source>CS_ChooseAnother</source>
        <translation>Выбрать другую</translation>
    </message>
    <message id="CS_NewPlayer">
        <source>CS_NewPlayer</source>
        <translation>Новый игрок</translation>
    </message>
    <message id="CS_Play">
        <source>CS_Play</source>
        <translation>Играть</translation>
    </message>
    <message id="Country_Ocupied">
        <source>Country_Ocupied</source>
        <translation>У этой страны уже есть правитель</translation>
    </message>
    <message id="Ruler0">
        <source>Ruler0</source>
        <translation>Король Алдрик</translation>
    </message>
    <message id="Ruler1">
        <source>Ruler1</source>
        <translation>Королева Марен</translation>
    </message>
    <message id="Ruler2">
        <source>Ruler2</source>
        <translation>Герцог Осрик</translation>
    </message>
    <message id="Ruler3">
        <source>Ruler3</source>
        <translation>Герцогиня Ильза</translation>
    </message>
    <message id="Ruler4">
        <source>Ruler4</source>
        <translation>Принц Тавиан</translation>
    </message>
    <message id="Ruler5">
        <source>Ruler5</source>
        <translation>Принцесса Лиора</translation>
    </message>
    <message id="Ruler6">
        <source>Ruler6</source>
        <translation>Барон Хольт</translation>
    </message>
    <message id="Ruler7">
        <source>Ruler7</source>
        <translation>Баронесса Рен</translation>
    </message>
    <message id="Ruler8">
        <source>Ruler8</source>
        <translation>Император Дариан</translation>
    </message>
    <message id="Ruler9">
        <source>Ruler9</source>
        <translation>Императрица Селена</translation>
    </message>
    <message id="Ruler10">
        <source>Ruler10</source>
        <translation>Граф Варро</translation>
    </message>
    <message id="Ruler11">
        <source>Ruler11</source>
        <translation>Графиня Мира</translation>
    </message>
    <message id="Ruler12">
        <source>Ruler12</source>
        <translation>Регент Корвин</translation>
    </message>
    <message id="Ruler13">
        <source>Ruler13</source>
        <translation>Маршал Брандт</translation>
    </message>
    <message id="Ruler14">
        <source>Ruler14</source>
        <translation>Консул Северин</translation>
    </message>
    <message id="Ruler15">
        <source>Ruler15</source>
        <translation>Король Эдмар</translation>
    </message>
    <message id="Ruler16">
        <source>Ruler16</source>
        <translation>Королева Изольда</translation>
    </message>
    <message id="Ruler17">
        <source>Ruler17</source>
        <translation>Герцог Леопольд</translation>
    </message>
    <message id="Ruler18">
        <source>Ruler18</source>
        <translation>Герцогиня Адела</translation>
    </message>
    <message id="Ruler19">
        <source>Ruler19</source>
        <translation>Принц Родерик</translation>
    </message>
    <message id="Ruler20">
        <source>Ruler20</source>
        <translation>Барон Ульрик</translation>
    </message>
    <message id="Ruler21">
        <source>Ruler21</source>
        <translation>Император Кассиан</translation>
    </message>
    <message id="Ruler22">
        <source>Ruler22</source>
        <translation>Императрица Феодора</translation>
    </message>
    <message id="Ruler23">
        <source>Ruler23</source>
        <translation>Граф Ансельм</translation>
    </message>
    <message id="Ruler24">
        <source>Ruler24</source>
        <translation>Графиня Розалинда</translation>
    </message>
    <message id="Ruler25">
        <source>Ruler25</source>
        <translation>Регент Маттиас</translation>
    </message>
    <message id="Ruler26">
        <source>Ruler26</source>
        <translation>Маршал Катарина</translation>
    </message>
</context>
<context>
    <name>tabs</name>
    <message id="Info_Ruler">
        <source>Info_Ruler</source>
        <translation>Правитель: %1</translation>
    </message>
    <message id="Info_Money">
        <source>Info_Money</source>
        <translation>Деньги</translation>
    </message>
    <message id="Info_Terr">
        <source>Info_Terr</source>
        <translation>Территория</translation>
    </message>
    <message id="Info_Sea">
        <source>Info_Sea</source>
        <translation>Море</translation>
    </message>
    <message id="Info_Citizens">
        <source>Info_Citizens</source>
        <translation>Граждане</translation>
    </message>
    <message id="Info_Scientists">
        <source>Info_Scientists</source>
        <translation>Свободные учёные</translation>
    </message>
    <message id="Info_Soldiers">
        <source>Info_Soldiers</source>
        <translation>Свободные солдаты</translation>
    </message>
    <message id="Info_Ships">
        <source>Info_Ships</source>
        <translation>Свободные корабли</translation>
    </message>
    <message id="Info_Warlords">
        <source>Info_Warlords</source>
        <translation>Полководцы</translation>
    </message>
    <message id="Info_Events">
        <source>Info_Events</source>
        <translation>События года</translation>
    </message>
    <message id="Info_NoEvents">
        <source>Info_NoEvents</source>
        <translation>В этом году с нами ничего не случилось.</translation>
    </message>
    <message id="Scientists">
        <source>Scientists</source>
        <translation>Учёные:</translation>
    </message>
    <message id="Need_Sci">
        <source>Need_Sci</source>
        <translation>нужно</translation>
    </message>
    <message id="Sci_Effect">
        <source>Sci_Effect</source>
        <translation>Эффект ×%1</translation>
    </message>
    <message id="Sci_Progress">
        <source>Sci_Progress</source>
        <translation>Прогресс %1 из %2</translation>
    </message>
    <message id="Sci_OneYear">
        <source>Sci_OneYear</source>
        <translation>Один год</translation>
    </message>
    <message id="Wl_Title">
        <source>Wl_Title</source>
        <translation>Полководцы: %1</translation>
    </message>
    <message id="Wl_NoWarlords">
        <source>Wl_NoWarlords</source>
        <translation>Полководцев пока нет. Наймите их на вкладке найма.</translation>
    </message>
    <message id="Wl_Choose">
        <source>Wl_Choose</source>
        <translation>Выберите полководца из списка.</translation>
    </message>
    <message id="Wl_Orders">
        <source>Wl_Orders</source>
        <translation>Приказы для %1</translation>
    </message>
    <message id="Wl_Soldiers">
        <source>Wl_Soldiers</source>
        <translation>Солдаты</translation>
    </message>
    <message id="Wl_Ships">
        <source>Wl_Ships</source>
        <translation>Корабли</translation>
    </message>
    <message id="Wl_Fire">
        <source>Wl_Fire</source>
        <translation>Уволить</translation>
    </message>
    <message id="Wl_Stats">
        <source>Wl_Stats</source>
        <translation>Возраст %1 · умение %2 · скорость %3 · боевой дух %4</translation>
    </message>
    <message id="Wl_Units">
        <source>Wl_Units</source>
        <translation>Солдаты %1 · корабли %2</translation>
    </message>
    <message id="Hire_Money">
        <source>Hire_Money</source>
        <translation>Деньги %1 · граждане %2</translation>
    </message>
    <message id="Hire_Scientists">
        <source>Hire_Scientists</source>
        <translation>Учёные</translation>
    </message>
    <message id="Hire_Soldiers">
        <source>Hire_Soldiers</source>
        <translation>Солдаты</translation>
    </message>
    <message id="Hire_Ships">
        <source>Hire_Ships</source>
        <translation>Корабли</translation>
    </message>
    <message id="Hire_Free">
        <source>Hire_Free</source>
        <translation>Свободно: %1</translation>
    </message>
    <message id="Hire_Count">
        <source>Hire_Count</source>
        <translation>%1 за %2$</translation>
    </message>
    <message id="Hire_Hire">
        <source>Hire_Hire</source>
        <translation>Нанять</translation>
    </message>
    <message id="Hire_Dismiss">
        <source>Hire_Dismiss</source>
        <translation>Уволить всех</translation>
    </message>
    <message id="Hire_Buy">
        <source>Hire_Buy</source>
        <translation>Купить</translation>
    </message>
    <message id="Hire_Sell">
        <source>Hire_Sell</source>
        <translation>Продать все</translation>
    </message>
    <message id="Hire_Warlord">
        <source>Hire_Warlord</source>
        <translation>Новый полководец</translation>
    </message>
    <message id="Hire_Age">
        <source>Hire_Age</source>
        <translation>Возраст %1</translation>
    </message>
    <message id="Hire_Skill">
        <source>Hire_Skill</source>
        <translation>Умение %1</translation>
    </message>
    <message id="Hire_Speed">
        <source>Hire_Speed</source>
        <translation>Скорость %1</translation>
    </message>
    <message id="Hire_Price">
        <source>Hire_Price</source>
        <translation>Цена: %1</translation>
    </message>
    <message id="_033_playerJoined">
        <source>_033_playerJoined</source>
        <translation>%1 присоединился</translation>
    </message>
    <message id="_034_playerLeave">
        <source>_034_playerLeave</source>
        <translation>%1 вышел</translation>
    </message>
    <message id="rename_msg">
        <source>rename_msg</source>
        <translation>%1 теперь зовётся %2</translation>
    </message>
    <message id="game_created">
        <source>game_created</source>
        <translation>%1 создал новую игру</translation>
    </message>
    <message id="game_not_saved">
        <source>game_not_saved</source>
        <translation>Сервис не может сохранить эту игру: если он остановится, игра пропадёт</translation>
    </message>
    <message id="chat_too_fast">
        <source>chat_too_fast</source>
        <translation>Слишком быстро: подождите немного, прежде чем писать снова</translation>
    </message>
    <message id="OH_Title">
        <source>OH_Title</source>
        <translation>Игра по сети</translation>
    </message>
    <message id="OH_TabChat">
        <source>OH_TabChat</source>
        <translation>Чат</translation>
    </message>
    <message id="OH_TabGames">
        <source>OH_TabGames</source>
        <translation>Игры (%1)</translation>
    </message>
    <message id="OH_TabPlayers">
        <source>OH_TabPlayers</source>
        <translation>Игроки (%1)</translation>
    </message>
    <message id="OH_GameRow">
        <source>OH_GameRow</source>
        <translation>%1: стран %2, карта %3, игроков %4, год %5</translation>
    </message>
    <message id="OH_NoGames">
        <source>OH_NoGames</source>
        <translation>Игр пока нет. Создайте свою!</translation>
    </message>
    <message id="OH_InGame">
        <source>OH_InGame</source>
        <translation>в игре</translation>
    </message>
    <message id="OH_InHall">
        <source>OH_InHall</source>
        <translation>в лобби</translation>
    </message>
    <message id="OH_YourName">
        <source>OH_YourName</source>
        <translation>Ваше имя: %1</translation>
    </message>
    <message id="OH_Create">
        <source>OH_Create</source>
        <translation>Создать</translation>
    </message>
    <message id="OH_Join">
        <source>OH_Join</source>
        <translation>Войти</translation>
    </message>
    <message id="OH_Connecting">
        <source>OH_Connecting</source>
        <translation>Подключение…</translation>
    </message>
    <message id="OH_ConnectionError">
        <source>OH_ConnectionError</source>
        <translation>Не удалось подключиться. Вернитесь и попробуйте снова.</translation>
    </message>
    <message id="OC_Title">
        <source>OC_Title</source>
        <translation>Ожидание игроков</translation>
    </message>
    <message id="OC_Players">
        <source>OC_Players</source>
        <translation>Игроков в комнате: %1</translation>
    </message>
    <message id="OC_Start">
        <source>OC_Start</source>
        <translation>Начать</translation>
    </message>
    <message id="OC_WaitHost">
        <source>OC_WaitHost</source>
        <translation>Ждём создателя игры</translation>
    </message>
    <message id="OC_Connecting">
        <source>OC_Connecting</source>
        <translation>Подключение к игре…</translation>
    </message>
    <message id="OC_ConnectionError">
        <source>OC_ConnectionError</source>
        <translation>Связь с игрой потеряна.</translation>
    </message>
    <message id="OC_Full">
        <source>OC_Full</source>
        <translation>В этой игре нет мест.</translation>
    </message>
    <message id="OH_Resume">
        <source>OH_Resume</source>
        <translation>Вернуться в свою игру</translation>
    </message>
    <message id="NET_Reconnecting">
        <source>NET_Reconnecting</source>
        <translation>Восстанавливаем связь…</translation>
    </message>
    <message id="NET_CouldNotConnect">
        <source>NET_CouldNotConnect</source>
        <translation>Не удалось подключиться: %1.</translation>
    </message>
    <message id="NET_LinkLost">
        <source>NET_LinkLost</source>
        <translation>Связь потеряна: %1.</translation>
    </message>
    <message id="NET_Refused">
        <source>NET_Refused</source>
        <translation>Соединение закрыто (%2): %1</translation>
    </message>
    <message id="NET_FrameTooBig">
        <source>NET_FrameTooBig</source>
        <translation>Слишком много данных, больше, чем может принять игра: %1.</translation>
    </message>
    <message id="NET_TimedOut">
        <source>NET_TimedOut</source>
        <translation>Нет ответа: %1.</translation>
    </message>
    <message id="NET_Leave">
        <source>NET_Leave</source>
        <translation>Выйти</translation>
    </message>
    <message id="NET_TheService">
        <source>NET_TheService</source>
        <translation>игровой сервис</translation>
    </message>
    <message id="NET_NoAnswerConnection">
        <source>NET_NoAnswerConnection</source>
        <translation>Нет ответа на подключение: %1.</translation>
    </message>
    <message id="NET_NoAnswerSignIn">
        <source>NET_NoAnswerSignIn</source>
        <translation>Нет ответа на вход: %1.</translation>
    </message>
    <message id="NET_NoAnswerHall">
        <source>NET_NoAnswerHall</source>
        <translation>Нет ответа на вход в лобби: %1.</translation>
    </message>
    <message id="NET_NoAnswerRoom">
        <source>NET_NoAnswerRoom</source>
        <translation>Нет ответа на вход в игру: %1.</translation>
    </message>
    <message id="NET_NoAnswerListing">
        <source>NET_NoAnswerListing</source>
        <translation>Нет ответа со списком игр: %1.</translation>
    </message>
    <message id="NET_Retry">
        <source>NET_Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="NET_BadMap">
        <source>NET_BadMap</source>
        <translation>Не удалось прочитать карту этой игры.</translation>
    </message>
    <message id="GS_TurnDone">
        <source>GS_TurnDone</source>
        <translation>готов</translation>
    </message>
    <message id="GS_Away">
        <source>GS_Away</source>
        <translation>отошёл</translation>
    </message>
    <message id="GS_TurnThinking">
        <source>GS_TurnThinking</source>
        <translation>думает</translation>
    </message>
</context>
</TS>
