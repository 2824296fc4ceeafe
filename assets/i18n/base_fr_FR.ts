<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>base</name>
    <message id="Terr_Gain">
        <source>Terr_Gain</source>
        <translation>Notre territoire s'est agrandi de </translation>
    </message>
    <message id="Terr_Lost">
        <source>Terr_Lost</source>
        <translation>Nous avons perdu </translation>
    </message>
    <message id="sq_miles">
        <source>sq_miles</source>
        <translation>milles carrés</translation>
    </message>
    <message id="Your">
        <source>Your</source>
        <translation>Votre </translation>
    </message>
    <message id="Torvane">
        <source>Torvane</source>
        <translation>Commandant</translation>
    </message>
    <message id="Has_Died">
        <source>Has_Died</source>
        <translation>meurt de vieillesse</translation>
    </message>
    <message id="Pop_Grown">
        <source>Pop_Grown</source>
        <translation>La population a augmenté de %1</translation>
    </message>
    <message id="People">
        <source>People</source>
        <translation>habitants</translation>
    </message>
    <message id="Pop_Limit">
        <source>Pop_Limit</source>
        <translation>La population a atteint sa limite</translation>
    </message>
    <message id="Peasants_Grown">
        <source>Peasants_Grown</source>
        <translation>Les paysans ont récolté %1</translation>
    </message>
    <message id="Tons_Grain">
        <source>Tons_Grain</source>
        <translation>tonnes de céréales</translation>
    </message>
    <message id="Worth">
        <source>Worth</source>
        <translation> d'une valeur de </translation>
    </message>
    <message id="Peasants_Caught">
        <source>Peasants_Caught</source>
        <translation>Les pêcheurs ont pris %1</translation>
    </message>
    <message id="Tons_Fish">
        <source>Tons_Fish</source>
        <translation>tonnes de poisson</translation>
    </message>
    <message id="You_Have_Paid">
        <source>You_Have_Paid</source>
        <translation>Vous avez payé </translation>
    </message>
    <message id="To_Sci">
        <source>To_Sci</source>
        <translation>aux scientifiques</translation>
    </message>
    <message id="To_Sol">
        <source>To_Sol</source>
        <translation>à l'armée</translation>
    </message>
    <message id="To_Ships">
        <source>To_Ships</source>
        <translation>à la flotte</translation>
    </message>
    <message id="No_Wage">
        <source>No_Wage</source>
        <translation>Salaires impayés : </translation>
    </message>
    <message id="Soldiers_Deserted">
        <source>Soldiers_Deserted</source>
        <translation>soldats ont déserté</translation>
    </message>
    <message id="Scientists_Died">
        <source>Scientists_Died</source>
        <translation>scientifiques ont quitté leur poste</translation>
    </message>
    <message id="No_Money_For_Ships">
        <source>No_Money_For_Ships</source>
        <translation>Pas d'argent pour la flotte : </translation>
    </message>
    <message id="Ships_Sold">
        <source>Ships_Sold</source>
        <translation>navires vendus</translation>
    </message>
    <message id="_103_Level">
        <source>_103_Level</source>
        <translation>niveaux</translation>
    </message>
    <message id="Discovered">
        <source>Discovered</source>
        <translation>atteints</translation>
    </message>
    <message id="Fight_With">
        <source>Fight_With</source>
        <translation>Bataille contre %1</translation>
    </message>
    <message id="Sea_Fight_With">
        <source>Sea_Fight_With</source>
        <translation>Bataille navale contre %1</translation>
    </message>
    <message id="State">
        <source>State</source>
        <translation>L'État</translation>
    </message>
    <message id="Attacked_Us">
        <source>Attacked_Us</source>
        <translation>nous a attaqués</translation>
    </message>
    <message id="Is_Destroyed">
        <source>Is_Destroyed</source>
        <translation>a été détruit</translation>
    </message>
    <message id="Pop_Den_sci">
        <source>Pop_Den_sci</source>
        <translation>Urbanisme</translation>
    </message>
    <message id="Fin_sci">
        <source>Fin_sci</source>
        <translation>Finances</translation>
    </message>
    <message id="Pop_Gr_sci">
        <source>Pop_Gr_sci</source>
        <translation>Démographie</translation>
    </message>
    <message id="War_sci">
        <source>War_sci</source>
        <translation>Art militaire</translation>
    </message>
    <message id="Agri_sci">
        <source>Agri_sci</source>
        <translation>Agriculture</translation>
    </message>
    <message id="Sci_sci">
        <source>Sci_sci</source>
        <translation>Science</translation>
    </message>
    <message id="Urb_Lvl">
        <source>Urb_Lvl</source>
        <translation>niveaux d'urbanisme</translation>
    </message>
    <message id="Demogr_Lvl">
        <source>Demogr_Lvl</source>
        <translation>niveaux de démographie</translation>
    </message>
    <message id="Agri_Lvl">
        <source>Agri_Lvl</source>
        <translation>niveaux d'agriculture</translation>
    </message>
    <message id="Fin_Lvl">
        <source>Fin_Lvl</source>
        <translation>niveaux de finances</translation>
    </message>
    <message id="War_Lvl">
        <source>War_Lvl</source>
        <translation>niveaux d'art militaire</translation>
    </message>
    <message id="Sci_Lvl">
        <source>Sci_Lvl</source>
        <translation>niveaux de science</translation>
    </message>
    <message id="c0">
        <source>c0</source>
        <translation>Personne</translation>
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
<context>
    <name>game</name>
    <message id="GS_TabMap">
        <source>GS_TabMap</source>
        <translation>Carte</translation>
    </message>
    <message id="GS_TabMapWarlords">
        <source>GS_TabMapWarlords</source>
        <translation>Carte &amp; armée</translation>
    </message>
    <message id="GS_TabInfo">
        <source>GS_TabInfo</source>
        <translation>Nouvelles</translation>
    </message>
    <message id="GS_TabInfoHiring">
        <source>GS_TabInfoHiring</source>
        <translation>Nouvelles &amp; recrues</translation>
    </message>
    <message id="GS_TabHiring">
        <source>GS_TabHiring</source>
        <translation>Recruter</translation>
    </message>
    <message id="GS_TabScience">
        <source>GS_TabScience</source>
        <translation>Science</translation>
    </message>
    <message id="GS_TabWarlords">
        <source>GS_TabWarlords</source>
        <translation>Armée</translation>
    </message>
    <message id="GS_TabChat">
        <source>GS_TabChat</source>
        <translation>Discussion</translation>
    </message>
    <message id="GS_Year">
        <source>GS_Year</source>
        <translation>Année %1</translation>
    </message>
    <message id="GS_NextTurn">
        <source>GS_NextTurn</source>
        <translation>Tour suivant</translation>
    </message>
    <message id="GS_ConnectionLost">
        <source>GS_ConnectionLost</source>
        <translation>La connexion à la partie est perdue.</translation>
    </message>
    <message id="GS_Leave">
        <source>GS_Leave</source>
        <translation>Quitter la partie</translation>
    </message>
    <message id="GS_Save">
        <source>GS_Save</source>
        <translation>Sauvegarder</translation>
    </message>
    <message id="GS_Waiting">
        <source>GS_Waiting</source>
        <translation>En attente des autres joueurs…</translation>
    </message>
    <message id="GS_ForceTurn">
        <source>GS_ForceTurn</source>
        <translation>Forcer le tour</translation>
    </message>
    <message id="GS_NextPlayer">
        <source>GS_NextPlayer</source>
        <translation>Passez l'appareil au souverain suivant</translation>
    </message>
    <message id="GS_Ready">
        <source>GS_Ready</source>
        <translation>Je suis prêt</translation>
    </message>
</context>
<context>
    <name>after</name>
    <message id="SL_LoadTitle">
        <source>SL_LoadTitle</source>
        <translation>Charger une partie</translation>
    </message>
    <message id="SL_SaveTitle">
        <source>SL_SaveTitle</source>
        <translation>Sauvegarder la partie</translation>
    </message>
    <message id="SL_Save">
        <source>SL_Save</source>
        <translation>Sauver</translation>
    </message>
    <message id="SL_Load">
        <source>SL_Load</source>
        <translation>Charger</translation>
    </message>
    <message id="SL_Delete">
        <source>SL_Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="SL_NameHint">
        <source>SL_NameHint</source>
        <translation>Nom de la sauvegarde</translation>
    </message>
    <message id="SL_NoSaves">
        <source>SL_NoSaves</source>
        <translation>Aucune partie sauvegardée pour l’instant.</translation>
    </message>
    <message id="SL_Detail">
        <source>SL_Detail</source>
        <translation>Année %1 · %2 pays · carte %3</translation>
    </message>
    <message id="Cant_Save">
        <source>Cant_Save</source>
        <translation>La partie n’a pas pu être sauvegardée. Réessayez.</translation>
    </message>
    <message id="Cant_Delete">
        <source>Cant_Delete</source>
        <translation>La sauvegarde n’a pas pu être supprimée.</translation>
    </message>
    <message id="Cant_Load">
        <source>Cant_Load</source>
        <translation>Cette sauvegarde est endommagée et ne peut pas être chargée.</translation>
    </message>
    <message id="GO_Victory">
        <source>GO_Victory</source>
        <translation>Victoire !</translation>
    </message>
    <message id="GO_Defeat">
        <source>GO_Defeat</source>
        <translation>Défaite</translation>
    </message>
    <message id="GO_VictoryText">
        <source>GO_VictoryText</source>
        <translation>Vos rivaux sont tombés et la carte vous obéit. Les chroniques se souviendront de ce règne. Revoyez les années de votre conquête, puis voyez comment votre pays a grandi.</translation>
    </message>
    <message id="GO_DefeatText">
        <source>GO_DefeatText</source>
        <translation>Votre pays est tombé. Ses terres sont partagées entre les vainqueurs et son peuple sert de nouveaux maîtres. Revoyez comment c’est arrivé, année après année.</translation>
    </message>
    <message id="GO_Next">
        <source>GO_Next</source>
        <translation>Continuer</translation>
    </message>
    <message id="Scores">
        <source>Scores</source>
        <translation>Score : </translation>
    </message>
    <message id="RT_Title">
        <source>RT_Title</source>
        <translation>Classement</translation>
    </message>
    <message id="RT_Year">
        <source>RT_Year</source>
        <translation>Année %1</translation>
    </message>
    <message id="RT_Map">
        <source>RT_Map</source>
        <translation>Carte %1, %2 pays</translation>
    </message>
    <message id="RT_Kills">
        <source>RT_Kills</source>
        <translation>Détruits : %1</translation>
    </message>
    <message id="ST_Change">
        <source>ST_Change</source>
        <translation>Changer</translation>
    </message>
    <message id="ST_NoStats">
        <source>ST_NoStats</source>
        <translation>Cette partie n’a pas tenu de statistiques.</translation>
    </message>
    <message id="ST_Choose">
        <source>ST_Choose</source>
        <translation>Statistiques</translation>
    </message>
    <message id="Territory">
        <source>Territory</source>
        <translation>territoire : </translation>
    </message>
    <message id="Population_info">
        <source>Population_info</source>
        <translation>population</translation>
    </message>
    <message id="Soldiers">
        <source>Soldiers</source>
        <translation>soldats</translation>
    </message>
    <message id="Scientists_info">
        <source>Scientists_info</source>
        <translation>scientifiques</translation>
    </message>
    <message id="Ships_info">
        <source>Ships_info</source>
        <translation>navires</translation>
    </message>
    <message id="Peasants_info">
        <source>Peasants_info</source>
        <translation>paysans</translation>
    </message>
    <message id="GrainHarvested">
        <source>GrainHarvested</source>
        <translation>grain récolté</translation>
    </message>
    <message id="FishHarvested">
        <source>FishHarvested</source>
        <translation>poisson pêché</translation>
    </message>
    <message id="Sea_Terr">
        <source>Sea_Terr</source>
        <translation>territoire maritime : </translation>
    </message>
    <message id="AU_Game">
        <source>AU_Game</source>
        <translation>Torvane</translation>
    </message>
    <message id="AU_Design">
        <source>AU_Design</source>
        <translation>Conception et règles : l’équipe Torvane</translation>
    </message>
    <message id="AU_Code">
        <source>AU_Code</source>
        <translation>Programmation : l’équipe Torvane</translation>
    </message>
    <message id="AU_Art">
        <source>AU_Art</source>
        <translation>Drapeaux, cartes et images : dessinés par nos propres outils</translation>
    </message>
    <message id="AU_Music">
        <source>AU_Music</source>
        <translation>Musique et sons : composés pour le jeu</translation>
    </message>
    <message id="AU_Thanks">
        <source>AU_Thanks</source>
        <translation>Merci à tous les joueurs qui nous envoient leurs idées. Écrivez-nous :</translation>
    </message>
    <message id="RU_bd_0">
        <source>RU_bd_0</source>
        <translation>Les bases</translation>
    </message>
    <message id="RU_bd_1">
        <source>RU_bd_1</source>
        <translation>Jusqu’à vingt pays se partagent une carte carrée de terres et de mers. Vous en dirigez un.</translation>
    </message>
    <message id="RU_bd_2">
        <source>RU_bd_2</source>
        <translation>Chaque année, chaque pays joue un tour. Préparez le vôtre sur l’écran de jeu, puis appuyez sur le bouton du tour suivant.</translation>
    </message>
    <message id="RU_bd_3">
        <source>RU_bd_3</source>
        <translation>Quand tous les pays ont joué, l’année est résolue : les commandants exécutent leurs ordres, les batailles ont lieu, la recherche progresse et la récolte arrive.</translation>
    </message>
    <message id="RU_bd_4">
        <source>RU_bd_4</source>
        <translation>L’onglet carte montre vos terres et vos voisins ; l’onglet infos liste les événements de l’année.</translation>
    </message>
    <message id="RU_bd_5">
        <source>RU_bd_5</source>
        <translation>Un pays qui perd toutes ses terres est détruit. La partie s’arrête quand il ne reste qu’un pays, ou plus aucun joueur humain.</translation>
    </message>
    <message id="RU_bd_6">
        <source>RU_bd_6</source>
        <translation>Plusieurs joueurs peuvent partager un appareil : chacun dirige un pays à tour de rôle, et la carte est masquée pendant qu’il change de mains.</translation>
    </message>
    <message id="RU_bd_7">
        <source>RU_bd_7</source>
        <translation>Sauvegardez à tout moment depuis l’écran de jeu et rechargez plus tard depuis le menu principal.</translation>
    </message>
    <message id="RU_eco_0">
        <source>RU_eco_0</source>
        <translation>Économie</translation>
    </message>
    <message id="RU_eco_1">
        <source>RU_eco_1</source>
        <translation>Votre peuple compte des citoyens, des scientifiques et des soldats. Les citoyens libres travaillent les champs et la mer.</translation>
    </message>
    <message id="RU_eco_2">
        <source>RU_eco_2</source>
        <translation>La terre donne du grain et votre mer du poisson ; une meilleure agriculture augmente les deux récoltes.</translation>
    </message>
    <message id="RU_eco_3">
        <source>RU_eco_3</source>
        <translation>La nourriture fait croître la population jusqu’à la limite que permettent vos terres et votre urbanisme.</translation>
    </message>
    <message id="RU_eco_4">
        <source>RU_eco_4</source>
        <translation>Chaque année, votre pays gagne de l’argent et paie ses scientifiques et ses soldats.</translation>
    </message>
    <message id="RU_eco_5">
        <source>RU_eco_5</source>
        <translation>Quand l’argent manque, les soldats désertent, des scientifiques sont perdus et des navires sont vendus.</translation>
    </message>
    <message id="RU_eco_6">
        <source>RU_eco_6</source>
        <translation>Dans l’onglet recrutement, engagez des scientifiques et des soldats parmi vos citoyens et achetez des navires.</translation>
    </message>
    <message id="RU_eco_7">
        <source>RU_eco_7</source>
        <translation>La recherche en finance augmente vos revenus. Gardez une réserve pour les mauvaises années.</translation>
    </message>
    <message id="RU_sci_0">
        <source>RU_sci_0</source>
        <translation>Recherche</translation>
    </message>
    <message id="RU_sci_1">
        <source>RU_sci_1</source>
        <translation>Il y a six branches de recherche : urbanisme, finance, démographie, technologie militaire, agriculture et science.</translation>
    </message>
    <message id="RU_sci_2">
        <source>RU_sci_2</source>
        <translation>Affectez des scientifiques à une branche avec son curseur. Chaque niveau demande plus de travail que le précédent.</translation>
    </message>
    <message id="RU_sci_3">
        <source>RU_sci_3</source>
        <translation>L’urbanisme relève la limite de population ; la démographie accélère sa croissance.</translation>
    </message>
    <message id="RU_sci_4">
        <source>RU_sci_4</source>
        <translation>L’agriculture améliore les récoltes ; la finance, les revenus.</translation>
    </message>
    <message id="RU_sci_5">
        <source>RU_sci_5</source>
        <translation>La technologie militaire rend vos troupes plus fortes au combat.</translation>
    </message>
    <message id="RU_sci_6">
        <source>RU_sci_6</source>
        <translation>La science rend chaque scientifique plus productif dans toutes les branches.</translation>
    </message>
    <message id="RU_sci_7">
        <source>RU_sci_7</source>
        <translation>Les scientifiques inoccupés sont payés quand même : mettez-les au travail.</translation>
    </message>
    <message id="RU_war_0">
        <source>RU_war_0</source>
        <translation>Guerre</translation>
    </message>
    <message id="RU_war_1">
        <source>RU_war_1</source>
        <translation>Les soldats combattent sur terre et les navires en mer, mais seulement sous un commandant.</translation>
    </message>
    <message id="RU_war_2">
        <source>RU_war_2</source>
        <translation>Donnez à chaque commandant des soldats, des navires et un ordre permanent qu’il exécute chaque année.</translation>
    </message>
    <message id="RU_war_3">
        <source>RU_war_3</source>
        <translation>Attaquer prend des terres à un voisin ; explorer revendique la mer libre le long de vos côtes.</translation>
    </message>
    <message id="RU_war_4">
        <source>RU_war_4</source>
        <translation>Défendre protège vos frontières ; se reposer rétablit le moral ; étudier augmente l’habileté du commandant.</translation>
    </message>
    <message id="RU_war_5">
        <source>RU_war_5</source>
        <translation>Une bataille se décide par le nombre, l’habileté, le moral et la technologie militaire.</translation>
    </message>
    <message id="RU_war_6">
        <source>RU_war_6</source>
        <translation>Les ordres coûtent du moral. Un commandant fatigué se bat mal : laissez-le se reposer de temps en temps.</translation>
    </message>
    <message id="RU_war_7">
        <source>RU_war_7</source>
        <translation>Qui prend la dernière terre d’un pays le détruit, et la moitié de son peuple rejoint le vainqueur.</translation>
    </message>
    <message id="RU_tor_0">
        <source>RU_tor_0</source>
        <translation>Commandants</translation>
    </message>
    <message id="RU_tor_1">
        <source>RU_tor_1</source>
        <translation>Les commandants s’engagent dans l’onglet recrutement. Chacun a un âge, une vitesse, une habileté et un moral.</translation>
    </message>
    <message id="RU_tor_2">
        <source>RU_tor_2</source>
        <translation>Le prix d’un commandant augmente avec son habileté, sa vitesse et la taille de la carte.</translation>
    </message>
    <message id="RU_tor_3">
        <source>RU_tor_3</source>
        <translation>Les commandants les plus rapides agissent les premiers dans l’année, ce qui peut décider d’une guerre.</translation>
    </message>
    <message id="RU_tor_4">
        <source>RU_tor_4</source>
        <translation>Les commandants vieillissent : après soixante ans, chaque année peut être la dernière.</translation>
    </message>
    <message id="RU_tor_5">
        <source>RU_tor_5</source>
        <translation>Renvoyez un commandant dans l’onglet des commandants quand vous n’en avez plus besoin.</translation>
    </message>
    <message id="RU_tor_6">
        <source>RU_tor_6</source>
        <translation>Un commandant sans soldats ni navires ne peut prendre aucune terre.</translation>
    </message>
</context>
<context>
    <name>newgame</name>
    <message id="MC_Title">
        <source>MC_Title</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message id="MC_Size">
        <source>MC_Size</source>
        <translation>Taille de la carte</translation>
    </message>
    <message id="MC_Countries">
        <source>MC_Countries</source>
        <translation>Pays</translation>
    </message>
    <message id="MC_Water">
        <source>MC_Water</source>
        <translation>Mer, %</translation>
    </message>
    <message id="MC_RealMap">
        <source>MC_RealMap</source>
        <translation>Carte du monde</translation>
    </message>
    <message id="MC_Generate">
        <source>MC_Generate</source>
        <translation>Générer</translation>
    </message>
    <message id="MC_AnotherMap">
        <source>MC_AnotherMap</source>
        <translation>Autre carte</translation>
    </message>
    <message id="MC_Next">
        <source>MC_Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="MC_Generating">
        <source>MC_Generating</source>
        <translation>Création de la carte…</translation>
    </message>
    <message id="MC_TooMuchWater">
        <source>MC_TooMuchWater</source>
        <translation>Trop de mer dans le cadre. Choisissez une autre partie du monde.</translation>
    </message>
    <message id="CS_Title">
        <source>CS_Title</source>
        <translation>Choisissez un pays</translation>
    </message>
    <message id="CS_PlayerChoose">
        <source>CS_PlayerChoose</source>
        <translation>Joueur %1, choisissez votre pays</translation>
    </message>
    <message id="CS_RulerName">
        <source>CS_RulerName</source>
        <translation>Nom du souverain</translation>
    </message>
    <message id="CS_Confirm">
        <source>CS_Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="CS_ChooseAnother">
        <source>CS_ChooseAnother</source>
        <translation>Choisir un autre</translation>
    </message>
    <message id="CS_NewPlayer">
        <source>CS_NewPlayer</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message id="CS_Play">
        <source>CS_Play</source>
        <translation>Jouer</translation>
    </message>
    <message id="Country_Ocupied">
        <source>Country_Ocupied</source>
        <translation>Ce pays a déjà un souverain</translation>
    </message>
    <message id="Ruler0">
        <source>Ruler0</source>
        <translation>Roi Aldric</translation>
    </message>
    <message id="Ruler1">
        <source>Ruler1</source>
        <translation>Reine Maren</translation>
    </message>
    <message id="Ruler2">
        <source>Ruler2</source>
        <translation>Duc Osric</translation>
    </message>
    <message id="Ruler3">
        <source>Ruler3</source>
        <translation>Duchesse Ilsa</translation>
    </message>
    <message id="Ruler4">
        <source>Ruler4</source>
        <translation>Prince Tavian</translation>
    </message>
    <message id="Ruler5">
        <source>Ruler5</source>
        <translation>Princesse Liora</translation>
    </message>
    <message id="Ruler6">
        <source>Ruler6</source>
        <translation>Baron Holt</translation>
    </message>
    <message id="Ruler7">
        <source>Ruler7</source>
        <translation>Baronne Wren</translation>
    </message>
    <message id="Ruler8">
        <source>Ruler8</source>
        <translation>Empereur Darian</translation>
    </message>
    <message id="Ruler9">
        <source>Ruler9</source>
        <translation>Impératrice Selene</translation>
    </message>
    <message id="Ruler10">
        <source>Ruler10</source>
        <translation>Comte Varro</translation>
    </message>
    <message id="Ruler11">
        <source>Ruler11</source>
        <translation>Comtesse Mira</translation>
    </message>
    <message id="Ruler12">
        <source>Ruler12</source>
        <translation>Régent Corvin</translation>
    </message>
    <message id="Ruler13">
        <source>Ruler13</source>
        <translation>Maréchal Brandt</translation>
    </message>
    <message id="Ruler14">
        <source>Ruler14</source>
        <translation>Consul Severin</translation>
    </message>
    <message id="Ruler15">
        <source>Ruler15</source>
        <translation>Roi Edmar</translation>
    </message>
    <message id="Ruler16">
        <source>Ruler16</source>
        <translation>Reine Ysolde</translation>
    </message>
    <message id="Ruler17">
        <source>Ruler17</source>
        <translation>Duc Leopold</translation>
    </message>
    <message id="Ruler18">
        <source>Ruler18</source>
        <translation>Duchesse Adela</translation>
    </message>
    <message id="Ruler19">
        <source>Ruler19</source>
        <translation>Prince Roderic</translation>
    </message>
    <message id="Ruler20">
        <source>Ruler20</source>
        <translation>Baron Ulric</translation>
    </message>
    <message id="Ruler21">
        <source>Ruler21</source>
        <translation>Empereur Cassian</translation>
    </message>
    <message id="Ruler22">
        <source>Ruler22</source>
        <translation>Impératrice Theodora</translation>
    </message>
    <message id="Ruler23">
        <source>Ruler23</source>
        <translation>Comte Anselm</translation>
    </message>
    <message id="Ruler24">
        <source>Ruler24</source>
        <translation>Comtesse Rosalind</translation>
    </message>
    <message id="Ruler25">
        <source>Ruler25</source>
        <translation>Régent Matthias</translation>
    </message>
    <message id="Ruler26">
        <source>Ruler26</source>
        <translation>Maréchal Katarin</translation>
    </message>
</context>
<context>
    <name>tabs</name>
    <message id="Info_Ruler">
        <source>Info_Ruler</source>
        <translation>Souverain : %1</translation>
    </message>
    <message id="Info_Money">
        <source>Info_Money</source>
        <translation>Argent</translation>
    </message>
    <message id="Info_Terr">
        <source>Info_Terr</source>
        <translation>Territoire</translation>
    </message>
    <message id="Info_Sea">
        <source>Info_Sea</source>
        <translation>Mer</translation>
    </message>
    <message id="Info_Citizens">
        <source>Info_Citizens</source>
        <translation>Citoyens</translation>
    </message>
    <message id="Info_Scientists">
        <source>Info_Scientists</source>
        <translation>Savants libres</translation>
    </message>
    <message id="Info_Soldiers">
        <source>Info_Soldiers</source>
        <translation>Soldats libres</translation>
    </message>
    <message id="Info_Ships">
        <source>Info_Ships</source>
        <translation>Navires libres</translation>
    </message>
    <message id="Info_Warlords">
        <source>Info_Warlords</source>
        <translation>Commandants</translation>
    </message>
    <message id="Info_Events">
        <source>Info_Events</source>
        <translation>Événements de l’année</translation>
    </message>
    <message id="Info_NoEvents">
        <source>Info_NoEvents</source>
        <translation>Rien ne nous est arrivé cette année.</translation>
    </message>
    <message id="Scientists">
        <source>Scientists</source>
        <translation>Savants :</translation>
    </message>
    <message id="Need_Sci">
        <source>Need_Sci</source>
        <translation>besoin</translation>
    </message>
    <message id="Sci_Effect">
        <source>Sci_Effect</source>
        <translation>Effet ×%1</translation>
    </message>
    <message id="Sci_Progress">
        <source>Sci_Progress</source>
        <translation>Progrès %1 sur %2</translation>
    </message>
    <message id="Sci_OneYear">
        <source>Sci_OneYear</source>
        <translation>Un an</translation>
    </message>
    <message id="Wl_Title">
        <source>Wl_Title</source>
        <translation>Commandants : %1</translation>
    </message>
    <message id="Wl_NoWarlords">
        <source>Wl_NoWarlords</source>
        <translation>Aucun commandant. Engagez-en un dans l’onglet d’embauche.</translation>
    </message>
    <message id="Wl_Choose">
        <source>Wl_Choose</source>
        <translation>Choisissez un commandant dans la liste.</translation>
    </message>
    <message id="Wl_Orders">
        <source>Wl_Orders</source>
        <translation>Ordres pour %1</translation>
    </message>
    <message id="Wl_Soldiers">
        <source>Wl_Soldiers</source>
        <translation>Soldats</translation>
    </message>
    <message id="Wl_Ships">
        <source>Wl_Ships</source>
        <translation>Navires</translation>
    </message>
    <message id="Wl_Fire">
        <source>Wl_Fire</source>
        <translation>Renvoyer</translation>
    </message>
    <message id="Wl_Stats">
        <source>Wl_Stats</source>
        <translation>Âge %1 · talent %2 · vitesse %3 · moral %4</translation>
    </message>
    <message id="Wl_Units">
        <source>Wl_Units</source>
        <translation>Soldats %1 · navires %2</translation>
    </message>
    <message id="Hire_Money">
        <source>Hire_Money</source>
        <translation>Argent %1 · citoyens %2</translation>
    </message>
    <message id="Hire_Scientists">
        <source>Hire_Scientists</source>
        <translation>Savants</translation>
    </message>
    <message id="Hire_Soldiers">
        <source>Hire_Soldiers</source>
        <translation>Soldats</translation>
    </message>
    <message id="Hire_Ships">
        <source>Hire_Ships</source>
        <translation>Navires</translation>
    </message>
    <message id="Hire_Free">
        <source>Hire_Free</source>
        <translation>Libres : %1</translation>
    </message>
    <message id="Hire_Count">
        <source>Hire_Count</source>
        <translation>%1 pour %2$</translation>
    </message>
    <message id="Hire_Hire">
        <source>Hire_Hire</source>
        <translation>Engager</translation>
    </message>
    <message id="Hire_Dismiss">
        <source>Hire_Dismiss</source>
        <translation>Tout renvoyer</translation>
    </message>
    <message id="Hire_Buy">
        <source>Hire_Buy</source>
        <translation>Acheter</translation>
    </message>
    <message id="Hire_Sell">
        <source>Hire_Sell</source>
        <translation>Tout vendre</translation>
    </message>
    <message id="Hire_Warlord">
        <source>Hire_Warlord</source>
        <translation>Nouveau commandant</translation>
    </message>
    <message id="Hire_Age">
        <source>Hire_Age</source>
        <translation>Âge %1</translation>
    </message>
    <message id="Hire_Skill">
        <source>Hire_Skill</source>
        <translation>Talent %1</translation>
    </message>
    <message id="Hire_Speed">
        <source>Hire_Speed</source>
        <translation>Vitesse %1</translation>
    </message>
    <message id="Hire_Price">
        <source>Hire_Price</source>
        <translation>Prix : %1</translation>
    </message>
    <message id="_033_playerJoined">
        <source>_033_playerJoined</source>
        <translation>%1 est arrivé</translation>
    </message>
    <message id="_034_playerLeave">
        <source>_034_playerLeave</source>
        <translation>%1 est parti</translation>
    </message>
    <message id="rename_msg">
        <source>rename_msg</source>
        <translation>%1 s'appelle maintenant %2</translation>
    </message>
    <message id="game_created">
        <source>game_created</source>
        <translation>%1 a créé une nouvelle partie</translation>
    </message>
    <message id="game_not_saved">
        <source>game_not_saved</source>
        <translation>Le service ne peut pas enregistrer cette partie : s'il s'arrête, la partie est perdue</translation>
    </message>
    <message id="chat_too_fast">
        <source>chat_too_fast</source>
        <translation>Trop rapide : attends un instant avant d'écrire à nouveau</translation>
    </message>
    <message id="OH_Title">
        <source>OH_Title</source>
        <translation>Jeu en ligne</translation>
    </message>
    <message id="OH_TabChat">
        <source>OH_TabChat</source>
        <translation>Discussion</translation>
    </message>
    <message id="OH_TabGames">
        <source>OH_TabGames</source>
        <translation>Parties (%1)</translation>
    </message>
    <message id="OH_TabPlayers">
        <source>OH_TabPlayers</source>
        <translation>Joueurs (%1)</translation>
    </message>
    <message id="OH_GameRow">
        <source>OH_GameRow</source>
        <translation>%1 : %2 pays, carte %3, joueurs %4, année %5</translation>
    </message>
    <message id="OH_NoGames">
        <source>OH_NoGames</source>
        <translation>Aucune partie pour l'instant. Créez-en une !</translation>
    </message>
    <message id="OH_InGame">
        <source>OH_InGame</source>
        <translation>en partie</translation>
    </message>
    <message id="OH_InHall">
        <source>OH_InHall</source>
        <translation>dans le salon</translation>
    </message>
    <message id="OH_YourName">
        <source>OH_YourName</source>
        <translation>Votre nom : %1</translation>
    </message>
    <message id="OH_Create">
        <source>OH_Create</source>
        <translation>Créer</translation>
    </message>
    <message id="OH_Join">
        <source>OH_Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message id="OH_Connecting">
        <source>OH_Connecting</source>
        <translation>Connexion…</translation>
    </message>
    <message id="OH_ConnectionError">
        <source>OH_ConnectionError</source>
        <translation>Connexion impossible. Revenez en arrière et réessayez.</translation>
    </message>
    <message id="OC_Title">
        <source>OC_Title</source>
        <translation>Salle d'attente</translation>
    </message>
    <message id="OC_Players">
        <source>OC_Players</source>
        <translation>Joueurs dans la salle : %1</translation>
    </message>
    <message id="OC_Start">
        <source>OC_Start</source>
        <translation>Commencer</translation>
    </message>
    <message id="OC_WaitHost">
        <source>OC_WaitHost</source>
        <translation>En attente de l'hôte</translation>
    </message>
    <message id="OC_Connecting">
        <source>OC_Connecting</source>
        <translation>Connexion à la partie…</translation>
    </message>
    <message id="OC_ConnectionError">
        <source>OC_ConnectionError</source>
        <translation>La connexion à la partie a échoué.</translation>
    </message>
    <message id="OC_Full">
        <source>OC_Full</source>
        <translation>Cette partie est complète.</translation>
    </message>
    <message id="OH_Resume">
        <source>OH_Resume</source>
        <translation>Reprendre ta partie</translation>
    </message>
    <message id="NET_Reconnecting">
        <source>NET_Reconnecting</source>
        <translation>Reconnexion…</translation>
    </message>
    <message id="NET_CouldNotConnect">
        <source>NET_CouldNotConnect</source>
        <translation>Connexion impossible : %1.</translation>
    </message>
    <message id="NET_LinkLost">
        <source>NET_LinkLost</source>
        <translation>Connexion perdue : %1.</translation>
    </message>
    <message id="NET_Refused">
        <source>NET_Refused</source>
        <translation>Connexion fermée par %1 : %2</translation>
    </message>
    <message id="NET_FrameTooBig">
        <source>NET_FrameTooBig</source>
        <translation>Trop de données reçues, plus que le jeu ne peut accepter : %1.</translation>
    </message>
    <message id="NET_TimedOut">
        <source>NET_TimedOut</source>
        <translation>Pas de réponse : %1.</translation>
    </message>
    <message id="NET_Leave">
        <source>NET_Leave</source>
        <translation>Quitter</translation>
    </message>
    <message id="NET_TheService">
        <source>NET_TheService</source>
        <translation>le service de jeu</translation>
    </message>
    <message id="NET_NoAnswerConnection">
        <source>NET_NoAnswerConnection</source>
        <translation>Pas de réponse à la connexion : %1.</translation>
    </message>
    <message id="NET_NoAnswerSignIn">
        <source>NET_NoAnswerSignIn</source>
        <translation>Pas de réponse à l’identification : %1.</translation>
    </message>
    <message id="NET_NoAnswerHall">
        <source>NET_NoAnswerHall</source>
        <translation>Pas de réponse à l’entrée dans le salon : %1.</translation>
    </message>
    <message id="NET_NoAnswerRoom">
        <source>NET_NoAnswerRoom</source>
        <translation>Pas de réponse à la demande de rejoindre la partie : %1.</translation>
    </message>
    <message id="NET_NoAnswerListing">
        <source>NET_NoAnswerListing</source>
        <translation>Pas de réponse avec la liste des parties : %1.</translation>
    </message>
    <message id="NET_Retry">
        <source>NET_Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="NET_BadMap">
        <source>NET_BadMap</source>
        <translation>La carte de cette partie est illisible.</translation>
    </message>
    <message id="GS_TurnDone">
        <source>GS_TurnDone</source>
        <translation>prêt</translation>
    </message>
    <message id="GS_Away">
        <source>GS_Away</source>
        <translation>absent</translation>
    </message>
    <message id="GS_TurnThinking">
        <source>GS_TurnThinking</source>
        <translation>réfléchit</translation>
    </message>
</context>
</TS>
