<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Flâner</translation>
    </message>
    <message id="Defend">
        <source>Defend</source>
        <translation>Défendre</translation>
    </message>
    <message id="Explore">
        <source>Explore</source>
        <translation>Explorer</translation>
    </message>
    <message id="Rest">
        <source>Rest</source>
        <translation>Se reposer</translation>
    </message>
    <message id="Study">
        <source>Study</source>
        <translation>Étudier</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Attaquer</translation>
    </message>
</context>
</TS>
