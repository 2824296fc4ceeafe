<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>shell</name>
    <message id="MM_Title">
        <source>MM_Title</source>
        <translation>Torvane</translation>
    </message>
    <message id="MM_NewGame">
        <source>MM_NewGame</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Partie en ligne</translation>
    </message>
    <message id="MM_Load">
        <source>MM_Load</source>
        <translation>Charger une partie</translation>
    </message>
    <message id="MM_Ratings">
        <source>MM_Ratings</source>
        <translation>Classement</translation>
    </message>
    <message id="MM_Rules">
        <source>MM_Rules</source>
        <translation>Règles</translation>
    </message>
    <message id="MM_Authors">
        <source>MM_Authors</source>
        <translation>Auteurs</translation>
    </message>
    <message id="Music_On">
        <source>Music_On</source>
        <translation>Musique : oui</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Musique : non</translation>
    </message>
    <message id="Msg_Ok">
        <source>Msg_Ok</source>
        <translation>OK</translation>
    </message>
    <message id="Msg_Cancel">
        <source>Msg_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="_001_rank">
        <source>_001_rank</source>
        <translation>Recrue</translation>
    </message>
</context>
</TS>
