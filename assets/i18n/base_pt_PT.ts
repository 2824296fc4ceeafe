<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>shell</name>
    <message id="MM_Title">
        <source>MM_Title</source>
        <translation>Torvane</translation>
    </message>
    <message id="MM_NewGame">
        <source>MM_NewGame</source>
        <translation>Novo jogo</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Jogo em linha</translation>
    </message>
    <message id="MM_Load">
        <source>MM_Load</source>
        <translation>Carregar jogo</translation>
    </message>
    <message id="MM_Ratings">
        <source>MM_Ratings</source>
        <translation>Classificação</translation>
    </message>
    <message id="MM_Rules">
        <source>MM_Rules</source>
        <translation>Regras</translation>
    </message>
    <message id="MM_Authors">
        <source>MM_Authors</source>
        <translation>Autores</translation>
    </message>
    <message id="Music_On">
        <source>Music_On</source>
        <translation>Música: ligada</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Música: desligada</translation>
    </message>
    <message id="Msg_Ok">
        <source>Msg_Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Msg_Cancel">
        <source>Msg_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="_001_rank">
        <source>_001_rank</source>
        <translation>Recruta</translation>
    </message>
</context>
</TS>
