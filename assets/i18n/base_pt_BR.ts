<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>base</name>
    <message id="Terr_Gain">
        <source>Terr_Gain</source>
        <translation>Nosso território cresceu </translation>
    </message>
    <message id="Terr_Lost">
        <source>Terr_Lost</source>
        <translation>Perdemos </translation>
    </message>
    <message id="sq_miles">
        <source>sq_miles</source>
        <translation>milhas quadradas</translation>
    </message>
    <message id="Your">
        <source>Your</source>
        <translation>Seu </translation>
    </message>
    <message id="Torvane">
        <source>Torvane</source>
        <translation>Comandante</translation>
    </message>
    <message id="Has_Died">
        <source>Has_Died</source>
        <translation>morreu de velhice</translation>
    </message>
    <message id="Pop_Grown">
        <source>Pop_Grown</source>
        <translation>A população aumentou em %1</translation>
    </message>
    <message id="People">
        <source>People</source>
        <translation>habitantes</translation>
    </message>
    <message id="Pop_Limit">
        <source>Pop_Limit</source>
        <translation>A população atingiu o limite</translation>
    </message>
    <message id="Peasants_Grown">
        <source>Peasants_Grown</source>
        <translation>Os camponeses colheram %1</translation>
    </message>
    <message id="Tons_Grain">
        <source>Tons_Grain</source>
        <translation>toneladas de grãos</translation>
    </message>
    <message id="Worth">
        <source>Worth</source>
        <translation> no valor de </translation>
    </message>
    <message id="Peasants_Caught">
        <source>Peasants_Caught</source>
        <translation>Os pescadores pescaram %1</translation>
    </message>
    <message id="Tons_Fish">
        <source>Tons_Fish</source>
        <translation>toneladas de peixe</translation>
    </message>
    <message id="You_Have_Paid">
        <source>You_Have_Paid</source>
        <translation>Você pagou </translation>
    </message>
    <message id="To_Sci">
        <source>To_Sci</source>
        <translation>aos cientistas</translation>
    </message>
    <message id="To_Sol">
        <source>To_Sol</source>
        <translation>ao exército</translation>
    </message>
    <message id="To_Ships">
        <source>To_Ships</source>
        <translation>à frota</translation>
    </message>
    <message id="No_Wage">
        <source>No_Wage</source>
        <translation>Sem salário: </translation>
    </message>
    <message id="Soldiers_Deserted">
        <source>Soldiers_Deserted</source>
        <translation>soldados desertaram</translation>
    </message>
    <message id="Scientists_Died">
        <source>Scientists_Died</source>
        <translation>cientistas largaram o trabalho</translation>
    </message>
    <message id="No_Money_For_Ships">
        <source>No_Money_For_Ships</source>
        <translation>Sem dinheiro para a frota: </translation>
    </message>
    <message id="Ships_Sold">
        <source>Ships_Sold</source>
        <translation>navios vendidos</translation>
    </message>
    <message id="_103_Level">
        <source>_103_Level</source>
        <translation>níveis</translation>
    </message>
    <message id="Discovered">
        <source>Discovered</source>
        <translation>alcançados</translation>
    </message>
    <message id="Fight_With">
        <source>Fight_With</source>
        <translation>Batalha contra %1</translation>
    </message>
    <message id="Sea_Fight_With">
        <source>Sea_Fight_With</source>
        <translation>Batalha naval contra %1</translation>
    </message>
    <message id="State">
        <source>State</source>
        <translation>O Estado de</translation>
    </message>
    <message id="Attacked_Us">
        <source>Attacked_Us</source>
        <translation>nos atacou</translation>
    </message>
    <message id="Is_Destroyed">
        <source>Is_Destroyed</source>
        <translation>foi destruído</translation>
    </message>
    <message id="Pop_Den_sci">
        <source>Pop_Den_sci</source>
        <translation>Urbanismo</translation>
    </message>
    <message id="Fin_sci">
        <source>Fin_sci</source>
        <translation>Finanças</translation>
    </message>
    <message id="Pop_Gr_sci">
        <source>Pop_Gr_sci</source>
        <translation>Demografia</translation>
    </message>
    <message id="War_sci">
        <source>War_sci</source>
        <translation>Arte militar</translation>
    </message>
    <message id="Agri_sci">
        <source>Agri_sci</source>
        <translation>Agricultura</translation>
    </message>
    <message id="Sci_sci">
        <source>Sci_sci</source>
        <translation>Ciência</translation>
    </message>
    <message id="Urb_Lvl">
        <source>Urb_Lvl</source>
        <translation>níveis de urbanismo</translation>
    </message>
    <message id="Demogr_Lvl">
        <source>Demogr_Lvl</source>
        <translation>níveis de demografia</translation>
    </message>
    <message id="Agri_Lvl">
        <source>Agri_Lvl</source>
        <translation>níveis de agricultura</translation>
    </message>
    <message id="Fin_Lvl">
        <source>Fin_Lvl</source>
        <translation>níveis de finanças</translation>
    </message>
    <message id="War_Lvl">
        <source>War_Lvl</source>
        <translation>níveis de arte militar</translation>
    </message>
    <message id="Sci_Lvl">
        <source>Sci_Lvl</source>
        <translation>níveis de ciência</translation>
    </message>
    <message id="c0">
        <source>c0</source>
        <translation>Ninguém</translation>
    </message>
    <message id="c1">
        <source>c1</source>
        <translation>Arvenia</translation>
    </message>
    <message id="c2">
        <source>c2</source>
        <translation>Borealis</translation>
    </message>
    <message id="c3">
        <source>c3</source>
        <translation>Calmora</translation>
    </message>
    <message id="c4">
        <source>c4</source>
        <translation>Drevania</translation>
    </message>
    <message id="c5">
        <source>c5</source>
        <translation>Elmaris</translation>
    </message>
    <message id="c6">
        <source>c6</source>
        <translation>Faldor</translation>
    </message>
    <message id="c7">
        <source>c7</source>
        <translation>Gristvale</translation>
    </message>
    <message id="c8">
        <source>c8</source>
        <translation>Harmonia</translation>
    </message>
    <message id="c9">
        <source>c9</source>
        <translation>Istria</translation>
    </message>
    <message id="c10">
        <source>c10</source>
        <translation>Jorvand</translation>
    </message>
    <message id="c11">
        <source>c11</source>
        <translation>Kaldera</translation>
    </message>
    <message id="c12">
        <source>c12</source>
        <translation>Lunaris</translation>
    </message>
    <message id="c13">
        <source>c13</source>
        <translation>Moravel</translation>
    </message>
    <message id="c14">
        <source>c14</source>
        <translation>Norrheim</translation>
    </message>
    <message id="c15">
        <source>c15</source>
        <translation>Ostmark</translation>
    </message>
    <message id="c16">
        <source>c16</source>
        <translation>Pelagia</translation>
    </message>
    <message id="c17">
        <source>c17</source>
        <translation>Quarnis</translation>
    </message>
    <message id="c18">
        <source>c18</source>
        <translation>Rhodane</translation>
    </message>
    <message id="c19">
        <source>c19</source>
        <translation>Sylvara</translation>
    </message>
    <message id="c20">
        <source>c20</source>
        <translation>Tervos</translation>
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
        <translation>Novo jogo</translation>
    </message>
    <message id="MM_Online">
        <source>MM_Online</source>
        <translation>Jogo online</translation>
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
        <translation>Música: sim</translation>
    </message>
    <message id="Music_Off">
        <source>Music_Off</source>
        <translation>Música: não</translation>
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
<context>
    <name>commanders</name>
    <message id="Dawdle">
        <source>Dawdle</source>
        <translation>Vadiar</translation>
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
<context>
    <name>newgame</name>
    <message id="MC_Title">
        <source>MC_Title</source>
        <translation>Novo mapa</translation>
    </message>
    <message id="MC_Size">
        <source>MC_Size</source>
        <translation>Tamanho do mapa</translation>
    </message>
    <message id="MC_Countries">
        <source>MC_Countries</source>
        <translation>Países</translation>
    </message>
    <message id="MC_Water">
        <source>MC_Water</source>
        <translation>Mar, %</translation>
    </message>
    <message id="MC_RealMap">
        <source>MC_RealMap</source>
        <translation>Mapa-múndi</translation>
    </message>
    <message id="MC_Generate">
        <source>MC_Generate</source>
        <translation>Gerar</translation>
    </message>
    <message id="MC_AnotherMap">
        <source>MC_AnotherMap</source>
        <translation>Outro mapa</translation>
    </message>
    <message id="MC_Next">
        <source>MC_Next</source>
        <translation>Avançar</translation>
    </message>
    <message id="MC_Generating">
        <source>MC_Generating</source>
        <translation>Criando o mapa…</translation>
    </message>
    <message id="MC_TooMuchWater">
        <source>MC_TooMuchWater</source>
        <translation>Mar demais no quadro. Escolha outra parte do mundo.</translation>
    </message>
    <message id="CS_Title">
        <source>CS_Title</source>
        <translation>Escolha um país</translation>
    </message>
    <message id="CS_PlayerChoose">
        <source>CS_PlayerChoose</source>
        <translation>Jogador %1, escolha seu país</translation>
    </message>
    <message id="CS_RulerName">
        <source>CS_RulerName</source>
        <translation>Nome do governante</translation>
    </message>
    <message id="CS_Confirm">
        <source>CS_Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="CS_ChooseAnother">
        <source>CS_ChooseAnother</source>
        <translation>Escolher outro</translation>
    </message>
    <message id="CS_NewPlayer">
        <source>CS_NewPlayer</source>
        <translation>Novo jogador</translation>
    </message>
    <message id="CS_Play">
        <source>CS_Play</source>
        <translation>Jogar</translation>
    </message>
    <message id="Country_Ocupied">
        <source>Country_Ocupied</source>
        <translation>Este país já tem um governante</translation>
    </message>
    <message id="Ruler0">
        <source>Ruler0</source>
        <translation>Rei Aldric</translation>
    </message>
    <message id="Ruler1">
        <source>Ruler1</source>
        <translation>Rainha Maren</translation>
    </message>
    <message id="Ruler2">
        <source>Ruler2</source>
        <translation>Duque Osric</translation>
    </message>
    <message id="Ruler3">
        <source>Ruler3</source>
        <translation>Duquesa Ilsa</translation>
    </message>
    <message id="Ruler4">
        <source>Ruler4</source>
        <translation>Príncipe Tavian</translation>
    </message>
    <message id="Ruler5">
        <source>Ruler5</source>
        <translation>Princesa Liora</translation>
    </message>
    <message id="Ruler6">
        <source>Ruler6</source>
        <translation>Barão Holt</translation>
    </message>
    <message id="Ruler7">
        <source>Ruler7</source>
        <translation>Baronesa Wren</translation>
    </message>
    <message id="Ruler8">
        <source>Ruler8</source>
        <translation>Imperador Darian</translation>
    </message>
    <message id="Ruler9">
        <source>Ruler9</source>
        <translation>Imperatriz Selene</translation>
    </message>
    <message id="Ruler10">
        <source>Ruler10</source>
        <translation>Conde Varro</translation>
    </message>
    <message id="Ruler11">
        <source>Ruler11</source>
        <translation>Condessa Mira</translation>
    </message>
    <message id="Ruler12">
        <source>Ruler12</source>
        <translation>Regente Corvin</translation>
    </message>
    <message id="Ruler13">
        <source>Ruler13</source>
        <translation>Marechal Brandt</translation>
    </message>
    <message id="Ruler14">
        <source>Ruler14</source>
        <translation>Cônsul Severin</translation>
    </message>
    <message id="Ruler15">
        <source>Ruler15</source>
        <translation>Rei Edmar</translation>
    </message>
    <message id="Ruler16">
        <source>Ruler16</source>
        <translation>Rainha Ysolde</translation>
    </message>
    <message id="Ruler17">
        <source>Ruler17</source>
        <translation>Duque Leopold</translation>
    </message>
    <message id="Ruler18">
        <source>Ruler18</source>
        <translation>Duquesa Adela</translation>
    </message>
    <message id="Ruler19">
        <source>Ruler19</source>
        <translation>Príncipe Roderic</translation>
    </message>
    <message id="Ruler20">
        <source>Ruler20</source>
        <translation>Barão Ulric</translation>
    </message>
    <message id="Ruler21">
        <source>Ruler21</source>
        <translation>Imperador Cassian</translation>
    </message>
    <message id="Ruler22">
        <source>Ruler22</source>
        <translation>Imperatriz Theodora</translation>
    </message>
    <message id="Ruler23">
        <source>Ruler23</source>
        <translation>Conde Anselm</translation>
    </message>
    <message id="Ruler24">
        <source>Ruler24</source>
        <translation>Condessa Rosalind</translation>
    </message>
    <message id="Ruler25">
        <source>Ruler25</source>
        <translation>Regente Matthias</translation>
    </message>
    <message id="Ruler26">
        <source>Ruler26</source>
        <translation>Marechal Katarin</translation>
    </message>
</context>
</TS>
