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
    <name>game</name>
    <message id="GS_TabMap">
        <source>GS_TabMap</source>
        <translation>Mapa</translation>
    </message>
    <message id="GS_TabMapWarlords">
        <source>GS_TabMapWarlords</source>
        <translation>Mapa e exército</translation>
    </message>
    <message id="GS_TabInfo">
        <source>GS_TabInfo</source>
        <translation>Notícias</translation>
    </message>
    <message id="GS_TabInfoHiring">
        <source>GS_TabInfoHiring</source>
        <translation>Notícias e recrutar</translation>
    </message>
    <message id="GS_TabHiring">
        <source>GS_TabHiring</source>
        <translation>Recrutar</translation>
    </message>
    <message id="GS_TabScience">
        <source>GS_TabScience</source>
        <translation>Ciência</translation>
    </message>
    <message id="GS_TabWarlords">
        <source>GS_TabWarlords</source>
        <translation>Exército</translation>
    </message>
    <message id="GS_TabChat">
        <source>GS_TabChat</source>
        <translation>Bate-papo</translation>
    </message>
    <message id="GS_Year">
        <source>GS_Year</source>
        <translation>Ano %1</translation>
    </message>
    <message id="GS_NextTurn">
        <source>GS_NextTurn</source>
        <translation>Próximo turno</translation>
    </message>
    <message id="GS_ConnectionLost">
        <source>GS_ConnectionLost</source>
        <translation>A conexão com a partida caiu.</translation>
    </message>
    <message id="GS_Leave">
        <source>GS_Leave</source>
        <translation>Sair da partida</translation>
    </message>
    <message id="GS_Save">
        <source>GS_Save</source>
        <translation>Salvar partida</translation>
    </message>
    <message id="GS_Waiting">
        <source>GS_Waiting</source>
        <translation>Aguardando os outros jogadores…</translation>
    </message>
    <message id="GS_ForceTurn">
        <source>GS_ForceTurn</source>
        <translation>Forçar turno</translation>
    </message>
    <message id="GS_NextPlayer">
        <source>GS_NextPlayer</source>
        <translation>Passe o aparelho para o próximo governante</translation>
    </message>
    <message id="GS_Ready">
        <source>GS_Ready</source>
        <translation>Estou pronto</translation>
    </message>
</context>
<context>
    <name>after</name>
    <message id="SL_LoadTitle">
        <source>SL_LoadTitle</source>
        <translation>Carregar jogo</translation>
    </message>
    <message id="SL_SaveTitle">
        <source>SL_SaveTitle</source>
        <translation>Salvar jogo</translation>
    </message>
    <message id="SL_Save">
        <source>SL_Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="SL_Load">
        <source>SL_Load</source>
        <translation>Carregar</translation>
    </message>
    <message id="SL_Delete">
        <source>SL_Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="SL_NameHint">
        <source>SL_NameHint</source>
        <translation>Nome do jogo salvo</translation>
    </message>
    <message id="SL_NoSaves">
        <source>SL_NoSaves</source>
        <translation>Ainda não há jogos salvos.</translation>
    </message>
    <message id="SL_Detail">
        <source>SL_Detail</source>
        <translation>Ano %1 · %2 países · mapa %3</translation>
    </message>
    <message id="Cant_Save">
        <source>Cant_Save</source>
        <translation>Não foi possível salvar o jogo. Tente novamente.</translation>
    </message>
    <message id="Cant_Delete">
        <source>Cant_Delete</source>
        <translation>Não foi possível excluir o jogo salvo.</translation>
    </message>
    <message id="Cant_Load">
        <source>Cant_Load</source>
        <translation>Este jogo salvo está danificado e não pode ser carregado.</translation>
    </message>
    <message id="GO_Victory">
        <source>GO_Victory</source>
        <translation>Vitória!</translation>
    </message>
    <message id="GO_Defeat">
        <source>GO_Defeat</source>
        <translation>Derrota</translation>
    </message>
    <message id="GO_VictoryText">
        <source>GO_VictoryText</source>
        <translation>Seus rivais caíram e o mapa obedece a você. As crônicas lembrarão este reinado. Reveja os anos da sua conquista e depois veja como seu país cresceu.</translation>
    </message>
    <message id="GO_DefeatText">
        <source>GO_DefeatText</source>
        <translation>Seu país caiu. Suas terras foram divididas entre os vencedores e seu povo serve a novos governantes. Veja como aconteceu, ano após ano.</translation>
    </message>
    <message id="GO_Next">
        <source>GO_Next</source>
        <translation>Continuar</translation>
    </message>
    <message id="Scores">
        <source>Scores</source>
        <translation>Pontos: </translation>
    </message>
    <message id="RT_Title">
        <source>RT_Title</source>
        <translation>Classificação</translation>
    </message>
    <message id="RT_Year">
        <source>RT_Year</source>
        <translation>Ano %1</translation>
    </message>
    <message id="RT_Map">
        <source>RT_Map</source>
        <translation>Mapa %1, %2 países</translation>
    </message>
    <message id="RT_Kills">
        <source>RT_Kills</source>
        <translation>Destruídos: %1</translation>
    </message>
    <message id="ST_Change">
        <source>ST_Change</source>
        <translation>Trocar</translation>
    </message>
    <message id="ST_NoStats">
        <source>ST_NoStats</source>
        <translation>Esta partida não registrou estatísticas.</translation>
    </message>
    <message id="ST_Choose">
        <source>ST_Choose</source>
        <translation>Estatísticas</translation>
    </message>
    <message id="Territory">
        <source>Territory</source>
        <translation>território: </translation>
    </message>
    <message id="Population_info">
        <source>Population_info</source>
        <translation>população</translation>
    </message>
    <message id="Soldiers">
        <source>Soldiers</source>
        <translation>soldados</translation>
    </message>
    <message id="Scientists_info">
        <source>Scientists_info</source>
        <translation>cientistas</translation>
    </message>
    <message id="Ships_info">
        <source>Ships_info</source>
        <translation>navios</translation>
    </message>
    <message id="Peasants_info">
        <source>Peasants_info</source>
        <translation>camponeses</translation>
    </message>
    <message id="GrainHarvested">
        <source>GrainHarvested</source>
        <translation>grãos colhidos</translation>
    </message>
    <message id="FishHarvested">
        <source>FishHarvested</source>
        <translation>peixe pescado</translation>
    </message>
    <message id="Sea_Terr">
        <source>Sea_Terr</source>
        <translation>território marítimo: </translation>
    </message>
    <message id="AU_Game">
        <source>AU_Game</source>
        <translation>Torvane</translation>
    </message>
    <message id="AU_Design">
        <source>AU_Design</source>
        <translation>Design e regras: a equipe Torvane</translation>
    </message>
    <message id="AU_Code">
        <source>AU_Code</source>
        <translation>Programação: a equipe Torvane</translation>
    </message>
    <message id="AU_Art">
        <source>AU_Art</source>
        <translation>Bandeiras, mapas e imagens: desenhados com nossas próprias ferramentas</translation>
    </message>
    <message id="AU_Music">
        <source>AU_Music</source>
        <translation>Música e sons: compostos para o jogo</translation>
    </message>
    <message id="AU_Thanks">
        <source>AU_Thanks</source>
        <translation>Obrigado a todos os jogadores que nos enviam ideias. Escreva para nós:</translation>
    </message>
    <message id="RU_bd_0">
        <source>RU_bd_0</source>
        <translation>O básico</translation>
    </message>
    <message id="RU_bd_1">
        <source>RU_bd_1</source>
        <translation>Até vinte países dividem um mapa quadrado de terra e mar. Você governa um deles.</translation>
    </message>
    <message id="RU_bd_2">
        <source>RU_bd_2</source>
        <translation>A cada ano, cada país joga um turno. Planeje o seu na tela do jogo e toque no botão de próximo turno.</translation>
    </message>
    <message id="RU_bd_3">
        <source>RU_bd_3</source>
        <translation>Quando todos os países jogaram, o ano é resolvido: os comandantes cumprem suas ordens, as batalhas são travadas, a pesquisa avança e a colheita chega.</translation>
    </message>
    <message id="RU_bd_4">
        <source>RU_bd_4</source>
        <translation>A aba do mapa mostra suas terras e seus vizinhos; a aba de informações lista o que aconteceu no ano.</translation>
    </message>
    <message id="RU_bd_5">
        <source>RU_bd_5</source>
        <translation>Um país que perde todas as terras é destruído. O jogo termina quando resta um só país ou nenhum jogador humano.</translation>
    </message>
    <message id="RU_bd_6">
        <source>RU_bd_6</source>
        <translation>Vários jogadores podem dividir um aparelho: cada um governa um país e joga na sua vez, e o mapa fica oculto enquanto o aparelho troca de mãos.</translation>
    </message>
    <message id="RU_bd_7">
        <source>RU_bd_7</source>
        <translation>Salve o jogo a qualquer momento na tela do jogo e carregue-o depois no menu principal.</translation>
    </message>
    <message id="RU_eco_0">
        <source>RU_eco_0</source>
        <translation>Economia</translation>
    </message>
    <message id="RU_eco_1">
        <source>RU_eco_1</source>
        <translation>Seu povo é formado por cidadãos, cientistas e soldados. Os cidadãos livres trabalham nos campos e no mar.</translation>
    </message>
    <message id="RU_eco_2">
        <source>RU_eco_2</source>
        <translation>A terra dá grãos e seu mar dá peixe; uma agricultura melhor aumenta as duas colheitas.</translation>
    </message>
    <message id="RU_eco_3">
        <source>RU_eco_3</source>
        <translation>A comida faz a população crescer até o limite que suas terras e seu urbanismo permitem.</translation>
    </message>
    <message id="RU_eco_4">
        <source>RU_eco_4</source>
        <translation>Todo ano seu país ganha dinheiro e paga seus cientistas e soldados.</translation>
    </message>
    <message id="RU_eco_5">
        <source>RU_eco_5</source>
        <translation>Quando o dinheiro acaba, soldados desertam, cientistas se perdem e navios são vendidos.</translation>
    </message>
    <message id="RU_eco_6">
        <source>RU_eco_6</source>
        <translation>Na aba de contratação, contrate cientistas e soldados entre seus cidadãos e compre navios.</translation>
    </message>
    <message id="RU_eco_7">
        <source>RU_eco_7</source>
        <translation>Pesquisar finanças aumenta sua renda. Guarde uma reserva para os anos ruins.</translation>
    </message>
    <message id="RU_sci_0">
        <source>RU_sci_0</source>
        <translation>Pesquisa</translation>
    </message>
    <message id="RU_sci_1">
        <source>RU_sci_1</source>
        <translation>Há seis ramos de pesquisa: urbanismo, finanças, demografia, tecnologia militar, agricultura e ciência.</translation>
    </message>
    <message id="RU_sci_2">
        <source>RU_sci_2</source>
        <translation>Distribua cientistas para um ramo com o controle deslizante. Cada nível exige mais trabalho que o anterior.</translation>
    </message>
    <message id="RU_sci_3">
        <source>RU_sci_3</source>
        <translation>O urbanismo eleva o limite de população; a demografia acelera seu crescimento.</translation>
    </message>
    <message id="RU_sci_4">
        <source>RU_sci_4</source>
        <translation>A agricultura melhora as colheitas; as finanças, a renda.</translation>
    </message>
    <message id="RU_sci_5">
        <source>RU_sci_5</source>
        <translation>A tecnologia militar torna suas tropas mais fortes em batalha.</translation>
    </message>
    <message id="RU_sci_6">
        <source>RU_sci_6</source>
        <translation>A ciência torna cada cientista mais produtivo em todos os ramos.</translation>
    </message>
    <message id="RU_sci_7">
        <source>RU_sci_7</source>
        <translation>Cientistas parados também recebem salário, então ponha-os para trabalhar.</translation>
    </message>
    <message id="RU_war_0">
        <source>RU_war_0</source>
        <translation>Guerra</translation>
    </message>
    <message id="RU_war_1">
        <source>RU_war_1</source>
        <translation>Soldados lutam em terra e navios no mar, mas só sob um comandante.</translation>
    </message>
    <message id="RU_war_2">
        <source>RU_war_2</source>
        <translation>Dê a cada comandante soldados e navios, e uma ordem permanente que ele cumpre todo ano.</translation>
    </message>
    <message id="RU_war_3">
        <source>RU_war_3</source>
        <translation>Atacar toma terras de um vizinho; explorar reivindica o mar aberto junto à sua costa.</translation>
    </message>
    <message id="RU_war_4">
        <source>RU_war_4</source>
        <translation>Defender protege suas fronteiras; descansar recupera o moral; estudar aumenta a habilidade do comandante.</translation>
    </message>
    <message id="RU_war_5">
        <source>RU_war_5</source>
        <translation>Uma batalha é decidida por números, habilidade, moral e tecnologia militar.</translation>
    </message>
    <message id="RU_war_6">
        <source>RU_war_6</source>
        <translation>Ordens custam moral. Um comandante cansado luta mal, então deixe-o descansar de vez em quando.</translation>
    </message>
    <message id="RU_war_7">
        <source>RU_war_7</source>
        <translation>Quem toma a última terra de um país o destrói, e metade do seu povo se junta ao vencedor.</translation>
    </message>
    <message id="RU_tor_0">
        <source>RU_tor_0</source>
        <translation>Comandantes</translation>
    </message>
    <message id="RU_tor_1">
        <source>RU_tor_1</source>
        <translation>Os comandantes são contratados na aba de contratação. Cada um tem idade, velocidade, habilidade e moral.</translation>
    </message>
    <message id="RU_tor_2">
        <source>RU_tor_2</source>
        <translation>O preço de um comandante cresce com a habilidade, a velocidade e o tamanho do mapa.</translation>
    </message>
    <message id="RU_tor_3">
        <source>RU_tor_3</source>
        <translation>Comandantes mais rápidos agem primeiro no ano, e isso pode decidir uma guerra.</translation>
    </message>
    <message id="RU_tor_4">
        <source>RU_tor_4</source>
        <translation>Comandantes envelhecem: depois dos sessenta, qualquer ano pode ser o último.</translation>
    </message>
    <message id="RU_tor_5">
        <source>RU_tor_5</source>
        <translation>Dispense um comandante na aba de comandantes quando não precisar mais dele.</translation>
    </message>
    <message id="RU_tor_6">
        <source>RU_tor_6</source>
        <translation>Um comandante sem soldados nem navios não consegue tomar nenhuma terra.</translation>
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
<context>
    <name>tabs</name>
    <message id="Info_Ruler">
        <source>Info_Ruler</source>
        <translation>Governante: %1</translation>
    </message>
    <message id="Info_Money">
        <source>Info_Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message id="Info_Terr">
        <source>Info_Terr</source>
        <translation>Território</translation>
    </message>
    <message id="Info_Sea">
        <source>Info_Sea</source>
        <translation>Mar</translation>
    </message>
    <message id="Info_Citizens">
        <source>Info_Citizens</source>
        <translation>Cidadãos</translation>
    </message>
    <message id="Info_Scientists">
        <source>Info_Scientists</source>
        <translation>Cientistas livres</translation>
    </message>
    <message id="Info_Soldiers">
        <source>Info_Soldiers</source>
        <translation>Soldados livres</translation>
    </message>
    <message id="Info_Ships">
        <source>Info_Ships</source>
        <translation>Navios livres</translation>
    </message>
    <message id="Info_Warlords">
        <source>Info_Warlords</source>
        <translation>Comandantes</translation>
    </message>
    <message id="Info_Events">
        <source>Info_Events</source>
        <translation>Acontecimentos do ano</translation>
    </message>
    <message id="Info_NoEvents">
        <source>Info_NoEvents</source>
        <translation>Nada nos aconteceu este ano.</translation>
    </message>
    <message id="Scientists">
        <source>Scientists</source>
        <translation>Cientistas:</translation>
    </message>
    <message id="Need_Sci">
        <source>Need_Sci</source>
        <translation>faltam</translation>
    </message>
    <message id="Sci_Effect">
        <source>Sci_Effect</source>
        <translation>Efeito ×%1</translation>
    </message>
    <message id="Sci_Progress">
        <source>Sci_Progress</source>
        <translation>Progresso %1 de %2</translation>
    </message>
    <message id="Sci_OneYear">
        <source>Sci_OneYear</source>
        <translation>Um ano</translation>
    </message>
    <message id="Wl_Title">
        <source>Wl_Title</source>
        <translation>Comandantes: %1</translation>
    </message>
    <message id="Wl_NoWarlords">
        <source>Wl_NoWarlords</source>
        <translation>Nenhum comandante ainda. Contrate um na aba de contratação.</translation>
    </message>
    <message id="Wl_Choose">
        <source>Wl_Choose</source>
        <translation>Escolha um comandante da lista.</translation>
    </message>
    <message id="Wl_Orders">
        <source>Wl_Orders</source>
        <translation>Ordens para %1</translation>
    </message>
    <message id="Wl_Soldiers">
        <source>Wl_Soldiers</source>
        <translation>Soldados</translation>
    </message>
    <message id="Wl_Ships">
        <source>Wl_Ships</source>
        <translation>Navios</translation>
    </message>
    <message id="Wl_Fire">
        <source>Wl_Fire</source>
        <translation>Dispensar</translation>
    </message>
    <message id="Wl_Stats">
        <source>Wl_Stats</source>
        <translation>Idade %1 · perícia %2 · rapidez %3 · moral %4</translation>
    </message>
    <message id="Wl_Units">
        <source>Wl_Units</source>
        <translation>Soldados %1 · navios %2</translation>
    </message>
    <message id="Hire_Money">
        <source>Hire_Money</source>
        <translation>Dinheiro %1 · cidadãos %2</translation>
    </message>
    <message id="Hire_Scientists">
        <source>Hire_Scientists</source>
        <translation>Cientistas</translation>
    </message>
    <message id="Hire_Soldiers">
        <source>Hire_Soldiers</source>
        <translation>Soldados</translation>
    </message>
    <message id="Hire_Ships">
        <source>Hire_Ships</source>
        <translation>Navios</translation>
    </message>
    <message id="Hire_Free">
        <source>Hire_Free</source>
        <translation>Livres agora: %1</translation>
    </message>
    <message id="Hire_Count">
        <source>Hire_Count</source>
        <translation>%1 por %2$</translation>
    </message>
    <message id="Hire_Hire">
        <source>Hire_Hire</source>
        <translation>Contratar</translation>
    </message>
    <message id="Hire_Dismiss">
        <source>Hire_Dismiss</source>
        <translation>Dispensar todos</translation>
    </message>
    <message id="Hire_Buy">
        <source>Hire_Buy</source>
        <translation>Comprar</translation>
    </message>
    <message id="Hire_Sell">
        <source>Hire_Sell</source>
        <translation>Vender todos</translation>
    </message>
    <message id="Hire_Warlord">
        <source>Hire_Warlord</source>
        <translation>Novo comandante</translation>
    </message>
    <message id="Hire_Age">
        <source>Hire_Age</source>
        <translation>Idade %1</translation>
    </message>
    <message id="Hire_Skill">
        <source>Hire_Skill</source>
        <translation>Perícia %1</translation>
    </message>
    <message id="Hire_Speed">
        <source>Hire_Speed</source>
        <translation>Rapidez %1</translation>
    </message>
    <message id="Hire_Price">
        <source>Hire_Price</source>
        <translation>Preço: %1</translation>
    </message>
    <message id="_033_playerJoined">
        <source>_033_playerJoined</source>
        <translation>%1 entrou</translation>
    </message>
    <message id="_034_playerLeave">
        <source>_034_playerLeave</source>
        <translation>%1 saiu</translation>
    </message>
    <message id="rename_msg">
        <source>rename_msg</source>
        <translation>%1 agora se chama %2</translation>
    </message>
    <message id="game_created">
        <source>game_created</source>
        <translation>%1 criou um novo jogo</translation>
    </message>
    <message id="game_not_saved">
        <source>game_not_saved</source>
        <translation>O serviço não consegue salvar esta partida: se ele parar, a partida se perde</translation>
    </message>
    <message id="chat_too_fast">
        <source>chat_too_fast</source>
        <translation>Rápido demais: espere um momento antes de escrever de novo</translation>
    </message>
    <message id="OH_Title">
        <source>OH_Title</source>
        <translation>Jogo online</translation>
    </message>
    <message id="OH_TabChat">
        <source>OH_TabChat</source>
        <translation>Chat</translation>
    </message>
    <message id="OH_TabGames">
        <source>OH_TabGames</source>
        <translation>Partidas (%1)</translation>
    </message>
    <message id="OH_TabPlayers">
        <source>OH_TabPlayers</source>
        <translation>Jogadores (%1)</translation>
    </message>
    <message id="OH_GameRow">
        <source>OH_GameRow</source>
        <translation>%1: %2 países, mapa %3, jogadores %4, ano %5</translation>
    </message>
    <message id="OH_NoGames">
        <source>OH_NoGames</source>
        <translation>Nenhuma partida ainda. Crie uma!</translation>
    </message>
    <message id="OH_InGame">
        <source>OH_InGame</source>
        <translation>em uma partida</translation>
    </message>
    <message id="OH_InHall">
        <source>OH_InHall</source>
        <translation>no saguão</translation>
    </message>
    <message id="OH_YourName">
        <source>OH_YourName</source>
        <translation>Seu nome: %1</translation>
    </message>
    <message id="OH_Create">
        <source>OH_Create</source>
        <translation>Criar</translation>
    </message>
    <message id="OH_Join">
        <source>OH_Join</source>
        <translation>Entrar</translation>
    </message>
    <message id="OH_Connecting">
        <source>OH_Connecting</source>
        <translation>Conectando…</translation>
    </message>
    <message id="OH_ConnectionError">
        <source>OH_ConnectionError</source>
        <translation>Não foi possível conectar. Volte e tente de novo.</translation>
    </message>
    <message id="OC_Title">
        <source>OC_Title</source>
        <translation>Sala de espera</translation>
    </message>
    <message id="OC_Players">
        <source>OC_Players</source>
        <translation>Jogadores na sala: %1</translation>
    </message>
    <message id="OC_Start">
        <source>OC_Start</source>
        <translation>Começar</translation>
    </message>
    <message id="OC_WaitHost">
        <source>OC_WaitHost</source>
        <translation>Aguardando o anfitrião</translation>
    </message>
    <message id="OC_Connecting">
        <source>OC_Connecting</source>
        <translation>Conectando à partida…</translation>
    </message>
    <message id="OC_ConnectionError">
        <source>OC_ConnectionError</source>
        <translation>A conexão com a partida falhou.</translation>
    </message>
    <message id="OC_Full">
        <source>OC_Full</source>
        <translation>Esta partida está cheia.</translation>
    </message>
    <message id="OH_Resume">
        <source>OH_Resume</source>
        <translation>Voltar à sua partida</translation>
    </message>
    <message id="NET_Reconnecting">
        <source>NET_Reconnecting</source>
        <translation>Reconectando…</translation>
    </message>
    <message id="NET_CouldNotConnect">
        <source>NET_CouldNotConnect</source>
        <translation>Não foi possível conectar: %1.</translation>
    </message>
    <message id="NET_LinkLost">
        <source>NET_LinkLost</source>
        <translation>A conexão caiu: %1.</translation>
    </message>
    <message id="NET_Refused">
        <source>NET_Refused</source>
        <translation>Conexão encerrada (%2): %1</translation>
    </message>
    <message id="NET_FrameTooBig">
        <source>NET_FrameTooBig</source>
        <translation>Dados demais recebidos, mais do que o jogo aceita: %1.</translation>
    </message>
    <message id="NET_TimedOut">
        <source>NET_TimedOut</source>
        <translation>Sem resposta: %1.</translation>
    </message>
    <message id="NET_Leave">
        <source>NET_Leave</source>
        <translation>Sair</translation>
    </message>
    <message id="NET_TheService">
        <source>NET_TheService</source>
        <translation>o serviço de jogo</translation>
    </message>
    <message id="NET_NoAnswerConnection">
        <source>NET_NoAnswerConnection</source>
        <translation>Sem resposta à conexão: %1.</translation>
    </message>
    <message id="NET_NoAnswerSignIn">
        <source>NET_NoAnswerSignIn</source>
        <translation>Sem resposta ao login: %1.</translation>
    </message>
    <message id="NET_NoAnswerHall">
        <source>NET_NoAnswerHall</source>
        <translation>Sem resposta à entrada no saguão: %1.</translation>
    </message>
    <message id="NET_NoAnswerRoom">
        <source>NET_NoAnswerRoom</source>
        <translation>Sem resposta à entrada na partida: %1.</translation>
    </message>
    <message id="NET_NoAnswerListing">
        <source>NET_NoAnswerListing</source>
        <translation>Sem resposta com a lista de partidas: %1.</translation>
    </message>
    <message id="NET_Retry">
        <source>NET_Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message id="NET_BadMap">
        <source>NET_BadMap</source>
        <translation>Não foi possível ler o mapa desta partida.</translation>
    </message>
    <message id="GS_TurnDone">
        <source>GS_TurnDone</source>
        <translation>pronto</translation>
    </message>
    <message id="GS_Away">
        <source>GS_Away</source>
        <translation>ausente</translation>
    </message>
    <message id="GS_TurnThinking">
        <source>GS_TurnThinking</source>
        <translation>pensando</translation>
    </message>
</context>
</TS>
