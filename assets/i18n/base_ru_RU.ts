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
</context>
</TS>
