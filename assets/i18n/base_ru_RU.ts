<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</TS>
