<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>shell</name>
    <message id="MM_Title">
        <source>MM_Title</source>
        <translation>Torvane</translation>
    </message>
    <message id="MM_NewGame">
        <source>MM_NewGame</source>
        <translation>Neues Spiel</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Online-Spiel</translation>
    </message>
    <message id="MM_Load">
        <source>MM_Load</source>
        <translation>Spiel laden</translation>
    </message>
    <message id="MM_Ratings">
        <source>MM_Ratings</source>
        <translation>Rangliste</translation>
    </message>
    <message id="MM_Rules">
        <source>MM_Rules</source>
        <translation>Regeln</translation>
    </message>
    <message id="MM_Authors">
        <source>MM_Authors</source>
        <translation>Autoren</translation>
    </message>
    <message id="Music_On">
        <source>Music_On</source>
        <translation>Musik: an</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Musik: aus</translation>
    </message>
    <message id="Msg_Ok">
        <source>Msg_Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Msg_Cancel">
        <source>Msg_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="_001_rank">
        <source>_001_rank</source>
        <translation>Rekrut</translation>
    </message>
</context>
</TS>
