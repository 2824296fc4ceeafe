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
</context>
</TS>
