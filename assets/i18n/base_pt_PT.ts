<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Mandriar</translation>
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
        <translation>Estudar</translation>
    </message>
    <message id="Attack">
        <source>Attack</source>
        <translation>Atacar</translation>
    </message>
</context>
</TS>
