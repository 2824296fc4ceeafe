<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Oziare</translation>
    </message>
    <message id="Defend">
        <source>Defend</source>
        <translation>Difendere</translation>
    </message>
    <message id="Explore">
        <source>Explore</source>
        <translation>Esplorare</translation>
    </message>
    <message id="Rest">
        <source>Rest</source>
        <translation>Riposare</translation>
    </message>
    <message id="Study">
        <source>Study</source>
        <translation>Studiare</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Attaccare</translation>
    </message>
</context>
</TS>
