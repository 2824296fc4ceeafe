<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
</TS>
