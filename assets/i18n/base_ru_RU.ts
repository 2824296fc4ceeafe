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
</TS>
