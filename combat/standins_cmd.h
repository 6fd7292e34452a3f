// Stand-ins for polymorphed forms, skills and techniques: handlers the command table names.
#pragma once

int polyatwill();
int enhance_weapon_skill();
int doinvoke();
int dotech();
int dobreathe();
int dospit();
int doremove();
int dogaze();
int dosummon();
int dospinweb();
int dohide();
int domindblast();
